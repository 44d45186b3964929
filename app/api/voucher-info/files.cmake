target_sources(velmora_app PRIVATE
    api/voucher-info/data/get_voucher_info_all.cpp
    api/voucher-info/data/get_voucher_info_all.h
    api/voucher-info/model/model_voucher_info_all.h
)

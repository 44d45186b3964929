target_sources(velmora_app PRIVATE
    api/voucher-info/model/model_voucher_info_all.h
)

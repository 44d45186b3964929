target_sources(velmora_app PRIVATE
    api/voucher/data/redeem_voucher.cpp
    api/voucher/data/redeem_voucher.h
    api/voucher/model/model_redeem.h
)

target_sources(velmora_app PRIVATE
    api/voucher/model/model_redeem.h
)

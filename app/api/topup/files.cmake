target_sources(velmora_app PRIVATE
    api/topup/model/model_topup.h
    api/topup/topup_amount.cpp
    api/topup/topup_amount.h
)

target_sources(velmora_app PRIVATE
    api/topup/data/get_topup_status.cpp
    api/topup/data/get_topup_status.h
    api/topup/data/post_topup.cpp
    api/topup/data/post_topup.h
    api/topup/model/model_topup.h
    api/topup/topup_amount.cpp
    api/topup/topup_amount.h
)

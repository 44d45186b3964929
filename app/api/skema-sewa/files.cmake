target_sources(velmora_app PRIVATE
    api/skema-sewa/data/skema_sewa_get_all.cpp
    api/skema-sewa/data/skema_sewa_get_all.h
    api/skema-sewa/model/model_skema_sewa.h
)

target_sources(velmora_app PRIVATE
    api/skema-sewa/model/model_skema_sewa.h
)

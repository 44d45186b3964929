target_sources(velmora_app PRIVATE
    api/peminat/model/model_peminat.h
)

target_sources(velmora_app PRIVATE
    api/fakultas/model/model_fakultas.h
)

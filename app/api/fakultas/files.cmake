target_sources(velmora_app PRIVATE
    api/fakultas/data/fakultas_perpustakaan.cpp
    api/fakultas/data/fakultas_perpustakaan.h
    api/fakultas/model/model_fakultas.h
)

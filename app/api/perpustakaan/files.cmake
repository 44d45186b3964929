target_sources(velmora_app PRIVATE
    api/perpustakaan/model/model_perpustakaan.h
    api/perpustakaan/model/model_perpustakaan_banner_default.h
    api/perpustakaan/model/model_perpustakaan_publik.h
)

target_sources(velmora_app PRIVATE
    api/perpustakaan/data/perpustakaan_banner_default.cpp
    api/perpustakaan/data/perpustakaan_banner_default.h
    api/perpustakaan/data/perpustakaan_get_one.cpp
    api/perpustakaan/data/perpustakaan_get_one.h
    api/perpustakaan/data/perpustakaan_get_publik.cpp
    api/perpustakaan/data/perpustakaan_get_publik.h
    api/perpustakaan/model/model_perpustakaan.h
    api/perpustakaan/model/model_perpustakaan_banner_default.h
    api/perpustakaan/model/model_perpustakaan_publik.h
)

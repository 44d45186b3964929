target_sources(velmora_app PRIVATE
    api/buku/data/buku_anggota_get_one.cpp
    api/buku/data/buku_anggota_get_one.h
    api/buku/data/buku_get_one.cpp
    api/buku/data/buku_get_one.h
    api/buku/model/model_buku.h
)

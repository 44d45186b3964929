target_sources(velmora_app PRIVATE
    api/buku-perpustakaan/data/buku_perpustakaan_get_all.cpp
    api/buku-perpustakaan/data/buku_perpustakaan_get_all.h
    api/buku-perpustakaan/data/buku_perpustakaan_get_one.cpp
    api/buku-perpustakaan/data/buku_perpustakaan_get_one.h
    api/buku-perpustakaan/data/catalogue_query.cpp
    api/buku-perpustakaan/data/catalogue_query.h
    api/buku-perpustakaan/data/get_baru_dibaca.cpp
    api/buku-perpustakaan/data/get_baru_dibaca.h
    api/buku-perpustakaan/data/get_terbaru.cpp
    api/buku-perpustakaan/data/get_terbaru.h
    api/buku-perpustakaan/data/get_terpopuler.cpp
    api/buku-perpustakaan/data/get_terpopuler.h
    api/buku-perpustakaan/model/model_all_buku_perpustakaan.h
    api/buku-perpustakaan/model/model_list_buku_perpustakaan.h
    api/buku-perpustakaan/model/model_one_buku_perpustakaan.h
)

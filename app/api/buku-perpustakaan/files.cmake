target_sources(velmora_app PRIVATE
    api/buku-perpustakaan/model/model_all_buku_perpustakaan.h
    api/buku-perpustakaan/model/model_list_buku_perpustakaan.h
    api/buku-perpustakaan/model/model_one_buku_perpustakaan.h
)

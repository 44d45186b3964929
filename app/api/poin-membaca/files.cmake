target_sources(velmora_app PRIVATE
    api/poin-membaca/data/check_status_poin_membaca.cpp
    api/poin-membaca/data/check_status_poin_membaca.h
    api/poin-membaca/data/get_resensi_poin_membaca.cpp
    api/poin-membaca/data/get_resensi_poin_membaca.h
    api/poin-membaca/data/post_resensi_poin_membaca.cpp
    api/poin-membaca/data/post_resensi_poin_membaca.h
    api/poin-membaca/model/model_resensi_poin_membaca.h
    api/poin-membaca/model/model_status_poin_membaca.h
    api/poin-membaca/model/poin_book_record.h
)

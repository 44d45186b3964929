target_sources(velmora_app PRIVATE
    api/poin-membaca/model/model_resensi_poin_membaca.h
    api/poin-membaca/model/model_status_poin_membaca.h
)

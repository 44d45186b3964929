target_sources(velmora_app PRIVATE
    api/buku/model/model_buku.h
)

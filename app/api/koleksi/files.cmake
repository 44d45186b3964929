target_sources(velmora_app PRIVATE
    api/koleksi/model/model_koleksi.h
)

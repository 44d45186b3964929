target_sources(velmora_app PRIVATE
    api/koleksi/data/check_collection.cpp
    api/koleksi/data/check_collection.h
    api/koleksi/data/get_koleksi.cpp
    api/koleksi/data/get_koleksi.h
    api/koleksi/model/model_koleksi.h
)

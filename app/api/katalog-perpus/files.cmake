target_sources(velmora_app PRIVATE
    api/katalog-perpus/data/get_all_katalog_perpus.cpp
    api/katalog-perpus/data/get_all_katalog_perpus.h
    api/katalog-perpus/model/model_katalog_perpus_all.cpp
    api/katalog-perpus/model/model_katalog_perpus_all.h
)

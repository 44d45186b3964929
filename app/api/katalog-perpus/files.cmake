target_sources(velmora_app PRIVATE
    api/katalog-perpus/model/model_katalog_perpus_all.cpp
    api/katalog-perpus/model/model_katalog_perpus_all.h
)

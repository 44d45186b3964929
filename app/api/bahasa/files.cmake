target_sources(velmora_app PRIVATE
    api/bahasa/data/bahasa_get_all.cpp
    api/bahasa/data/bahasa_get_all.h
)

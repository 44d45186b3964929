target_sources(velmora_app PRIVATE
    api/peminat/data/peminat_create.cpp
    api/peminat/data/peminat_create.h
    api/peminat/model/model_peminat.h
)

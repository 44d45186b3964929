target_sources(velmora_app PRIVATE
    shared/profil_akademik/profil_akademik_input.h
    shared/profil_akademik/profil_akademik_input.cpp)

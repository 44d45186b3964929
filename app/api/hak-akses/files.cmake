target_sources(velmora_app PRIVATE
    api/hak-akses/data/check_access.cpp
    api/hak-akses/data/check_access.h
    api/hak-akses/data/get_all_access.cpp
    api/hak-akses/data/get_all_access.h
    api/hak-akses/data/get_last_access.cpp
    api/hak-akses/data/get_last_access.h
    api/hak-akses/data/set_default_access_right.cpp
    api/hak-akses/data/set_default_access_right.h
    api/hak-akses/model/access_records.h
    api/hak-akses/model/model_all_access.h
    api/hak-akses/model/model_check_access.h
    api/hak-akses/model/model_last_access.h
    api/hak-akses/model/model_set_default_access_right.h
)

target_sources(velmora_app PRIVATE
    api/hak-akses/model/model_all_access.h
    api/hak-akses/model/model_check_access.h
    api/hak-akses/model/model_last_access.h
    api/hak-akses/model/model_set_default_access_right.h
)

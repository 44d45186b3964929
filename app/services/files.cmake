target_sources(velmora_app PRIVATE
    services/auth_storage.cpp services/auth_storage.h
    services/json_preference_store.cpp services/json_preference_store.h
    services/keychain_secure_store.cpp services/keychain_secure_store.h
    services/marked_secure_store.cpp services/marked_secure_store.h
    services/memory_secure_store.h
    services/preference_keys.cpp services/preference_keys.h
    services/preference_store.cpp services/preference_store.h
    services/secure_store.h
    services/shared_preferences_manager.cpp services/shared_preferences_manager.h
)

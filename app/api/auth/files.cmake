target_sources(velmora_app PRIVATE
    api/auth/model/model_auth_change_password.h
    api/auth/model/model_auth_forgot.h
    api/auth/model/model_auth_login.h
    api/auth/model/model_auth_profile.h
    api/auth/model/model_auth_register.h
    api/auth/model/model_auth_validate.h
)

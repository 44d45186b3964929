target_sources(velmora_app PRIVATE
    presentation/auth_user/controller/auth_form_rules.h
    presentation/auth_user/controller/auth_form_rules.cpp)

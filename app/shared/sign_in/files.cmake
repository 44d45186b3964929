# What the sign-in, registration and academic-profile screens share: the form rules and the chosen
# library as a route argument.
target_sources(velmora_app PRIVATE
    shared/sign_in/auth_form_rules.cpp shared/sign_in/auth_form_rules.h
    shared/sign_in/library_argument.cpp shared/sign_in/library_argument.h
)

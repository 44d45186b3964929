#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_register.h"

// What the registration sends; the password arrives already hashed.
struct RegisterInput {
    QString username;
    QString email;
    QString password;
    QString nama;
    QString kodePerpustakaan;
    // Left out of the body when empty.
    QString noTelepon;
    // The academic-profile map of the form; left out when absent.
    std::optional<wire::Json> profil;
};

// Registers a member: POST "/auth/register" with "username", "email", "password", "nama",
// "kodePerpustakaan", then "noTelepon" and "profil" when given. ("register" is a C++ keyword.)
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthRegister>> authRegister(RegisterInput input);

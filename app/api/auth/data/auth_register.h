#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_register.h"

// Registers a member: POST "/auth/register" with "username", "email", "password", "nama",
// "kodePerpustakaan", then "noTelepon" when it is not empty and "profil" (the academic-profile
// map) when one is given. The password arrives already hashed. ("register" is a C++ keyword.)
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthRegister>>
registerAccount(QString email, QString kodePerpustakaan, QString nama, QString noTelepon,
                QString password, std::optional<wire::Json> profil, QString username);

#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_login.h"

// Signs a member in: POST "/auth/login" {"username", "password", "idPerpustakaan"}. The password
// arrives already hashed; the library id may be empty when none is known. The arguments come in
// the order of the account routines' argument lists, not of the body.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthLogin>> login(QString idPerpustakaan,
                                                             QString password, QString username);

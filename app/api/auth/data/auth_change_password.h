#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_change_password.h"

// Changes the password: PATCH "/auth/change-password" {"currentPassword", "newPassword"}. Both
// arrive already hashed and are sent as given.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthChangePassword>>
changePassword(QString currentPassword, QString newPassword);

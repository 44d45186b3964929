#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_forgot.h"

// Asks for a password-recovery mail: POST "/auth/forgot-password" {"email"}.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthForgot>> forgotPassword(QString email);

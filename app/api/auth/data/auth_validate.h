#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_validate.h"

// The start-up validation: POST "/auth/validate", without a body, signed in or not. The caller
// puts its own time limit on it and may hand a token to abort the call when that passes.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthValidate>>
authValidate(std::optional<CancelToken> cancel = std::nullopt);

#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_validate.h"

// The start-up validation: POST "/auth/validate", without a body, signed in or not.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthValidate>> authValidate();

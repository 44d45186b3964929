#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_profile.h"

// The signed-in member's profile: GET "/auth/profile".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthProfile>> authProfile();

#pragma once

#include "api/api_client.h"

// Signs out at the service: POST "/auth/logout", without a body.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<wire::Json>> logout();

#pragma once

#include "api/api_client.h"

// Deletes the member's own account: DELETE "/user/akun-saya".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<wire::Json>> hapusAkunSaya();

#pragma once

#include "api/api_response.h"
#include "api/hak-akses/model/model_set_default_access_right.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// Asks the service to pick the member's default access right (no body).
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelSetDefaultAccessRight>> setDefaultAccessRight();

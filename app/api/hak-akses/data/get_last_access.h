#pragma once

#include "api/api_response.h"
#include "api/hak-akses/model/model_last_access.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The library the member accessed last.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelLastAccess>> getLastAccess();

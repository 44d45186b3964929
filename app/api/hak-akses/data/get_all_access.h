#pragma once

#include "api/api_response.h"
#include "api/hak-akses/model/model_all_access.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's access rights to libraries.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelAllAccess>> getAllAccess();

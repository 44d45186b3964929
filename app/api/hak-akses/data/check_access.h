#pragma once

#include "api/api_response.h"
#include "api/hak-akses/model/model_check_access.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's access right to a library (no body).
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelCheckAccess>> checkAccess(QString idPerpustakaan);

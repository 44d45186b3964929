#pragma once

#include "api/api_response.h"
#include "api/topup/model/model_topup.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The current state of a top-up order.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<Topup>> getTopupStatus(QString idTopup);

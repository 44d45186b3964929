#pragma once

#include "api/api_response.h"
#include "api/transaksi/model/model_sewa.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's rental history.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelAllSewa>> getSewaMyHistory();

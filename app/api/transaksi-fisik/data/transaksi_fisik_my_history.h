#pragma once

#include "api/api_response.h"
#include "api/transaksi-fisik/model/model_transaksi_fisik.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's printed-book loans.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelAllTransaksiFisik>> getTransaksiFisikMyHistory();

#pragma once

#include "api/api_response.h"
#include "api/transaksi/model/model_pinjam.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's borrowing history.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelAllPinjam>> getPinjamMyHistory();

#pragma once

#include "api/api_response.h"
#include "api/voucher/model/model_redeem.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// Redeems a voucher code as typed: it travels as one percent-encoded path segment, untrimmed.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<Redeem>> redeemVoucher(QString kode);

#pragma once

#include "api/api_response.h"
#include "api/voucher-info/model/model_voucher_info_all.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The places where vouchers can be obtained.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<VoucherInfoAll>> getVoucherInfoAll();

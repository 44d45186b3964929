#pragma once

#include "api/api_response.h"
#include "api/paket-token/model/model_paket_token.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The token packages on offer.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<PaketTokenList>> getPaketToken();

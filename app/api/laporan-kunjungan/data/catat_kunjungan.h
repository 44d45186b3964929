#pragma once

#include "api/api_response.h"
#include "api/json/wire_json.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// Records a visit. The same platform word is sent on every platform; a failure is dropped, the
// member is never told.
VELMORA_APP_EXPORT QCoro::Task<> catatKunjungan();

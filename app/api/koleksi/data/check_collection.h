#pragma once

#include "api/api_response.h"
#include "api/json/wire_json.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// Whether the member holds a book: any success answer (its "result" map, empty when none) means
// he does, any failure that he does not.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<wire::Json>> checkCollection(QString idBuku);

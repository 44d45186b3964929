#pragma once

#include "api/api_response.h"
#include "api/koleksi/model/model_koleksi.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// One page of the member's collection in a library; the caller's query ("tipe", "page") is sent as
// given.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelKoleksi>>
getCollections(QString idPerpustakaan, wire::Json query = wire::Json::object());

#pragma once

#include "api/api_response.h"
#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/cancel_token.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// One page of a library's catalogue. The query keys are the caller's (see CatalogueQuery); a
// search that a newer one replaces is cancelled through its token.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelAllBukuPerpustakaan>>
getAllBukuPerpustakaan(QString idPerpustakaan, wire::Json query = wire::Json::object(),
                       std::optional<CancelToken> cancel = {});

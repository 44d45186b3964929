#pragma once

#include "api/api_response.h"
#include "api/buku-perpustakaan/model/model_list_buku_perpustakaan.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The library's most popular books, over the last `days` days when given.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ListBukuPerpustakaan>>
getTerpopuler(QString idPerpustakaan, std::optional<qint64> days = std::nullopt);

#pragma once

#include "api/api_response.h"
#include "api/buku-perpustakaan/model/model_list_buku_perpustakaan.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The library's newest books.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ListBukuPerpustakaan>>
getTerbaru(QString idPerpustakaan);

#pragma once

#include "api/api_response.h"
#include "api/buku-perpustakaan/model/model_one_buku_perpustakaan.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// One catalogue item in full.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<model_one_buku_perpustakaan::BukuPerpustakaan>>
getOneBukuPerpustakaan(QString idBukuPerpustakaan);

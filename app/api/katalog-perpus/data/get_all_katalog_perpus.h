#pragma once

#include "api/api_response.h"
#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The catalogue categories of a library.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<KatalogPerpusAll>>
getAllKatalogPerpus(QString idPerpustakaan);

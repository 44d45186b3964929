#pragma once

#include "api/api_response.h"
#include "api/buku/model/model_buku.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// A book, for the online reader.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelBuku>> getOneBuku(QString idBuku);

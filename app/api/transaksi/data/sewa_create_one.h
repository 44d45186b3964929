#pragma once

#include "api/api_response.h"
#include "api/transaksi/model/model_sewa.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// Rents a book for tokens; the scheme id is sent only when it is not empty.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelSewa>> sewaCreateOne(QString idBuku,
                                                                     QString idSkemaSewa);

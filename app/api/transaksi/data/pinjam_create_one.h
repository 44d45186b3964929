#pragma once

#include "api/api_response.h"
#include "api/transaksi/model/model_pinjam.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// Borrows a library copy for free; the id is sent also when empty.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ModelPinjam>>
pinjamCreateOne(QString idBukuPerpustakaan);

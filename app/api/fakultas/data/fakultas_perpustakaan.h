#pragma once

#include "api/api_client.h"
#include "api/fakultas/model/model_fakultas.h"

// A library's faculties and study programmes: GET "/fakultas/perpustakaan/<id>".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<DaftarFakultas>>
getFakultasPerpustakaan(QString idPerpustakaan);

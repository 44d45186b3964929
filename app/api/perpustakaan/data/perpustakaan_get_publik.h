#pragma once

#include "api/api_client.h"
#include "api/perpustakaan/model/model_perpustakaan_publik.h"

// The partner libraries, searchable before sign-in: GET "/perpustakaan/publik".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<DaftarPerpustakaanPublik>> getPerpustakaanPublik();

#pragma once

#include "api/api_client.h"
#include "api/peminat/model/model_peminat.h"

// Leaves a non-partner campus's details: POST "/peminat" with "nama", "email", "noWhatsapp",
// "asalKampus", then "prodi" when it is not empty. The texts are sent unchanged.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<Peminat>>
daftarPeminat(QString asalKampus, QString email, QString nama, QString noWhatsapp, QString prodi);

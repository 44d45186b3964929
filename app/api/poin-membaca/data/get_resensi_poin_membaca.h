#pragma once

#include "api/api_client.h"
#include "api/poin-membaca/model/model_resensi_poin_membaca.h"

// The member's current review of a book: GET "/poin-membaca/resensi/<bukuId>".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ResensiPoinMembaca>> getResensi(QString bukuId);

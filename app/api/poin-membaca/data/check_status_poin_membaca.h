#pragma once

#include "api/api_client.h"
#include "api/poin-membaca/model/model_status_poin_membaca.h"

// The member's reading status of a book (the book's own id, not the library copy's):
// POST "/poin-membaca/cek-status/<bukuId>" {"bukuId"}.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<StatusPoinMembaca>>
checkStatusPoinMembaca(QString bukuId);

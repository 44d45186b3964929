#pragma once

#include "api/api_client.h"
#include "api/poin-membaca/model/model_resensi_poin_membaca.h"

// Sends the member's review of a book: POST "/poin-membaca/resensi/<bukuId>" {"resensi"}.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<ResensiPoinMembaca>> postResensi(QString bukuId,
                                                                            QString resensi);

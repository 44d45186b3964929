#pragma once

#include "api/api_response.h"
#include "api/laporan-literasi/model/model_ringkasan_anggota.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's reading totals.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<RingkasanAnggota>> getRingkasanAnggota();

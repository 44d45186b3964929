#pragma once

#include "api/api_response.h"
#include "api/laporan-literasi/model/model_statistik_durasi.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's reading time per day over the last seven days.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<StatistikDurasi>> getStatistikDurasi();

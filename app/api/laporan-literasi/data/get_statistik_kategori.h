#pragma once

#include "api/api_response.h"
#include "api/laporan-literasi/model/model_statistik_kategori.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// The member's reading per category.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<StatistikKategori>> getStatistikKategori();

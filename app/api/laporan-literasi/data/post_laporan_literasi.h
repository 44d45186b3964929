#pragma once

#include "api/api_response.h"
#include "api/json/wire_date_time.h"
#include "api/json/wire_json.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QString>

// Reports the seconds spent on one page; `waktuMembaca` is written as ISO-8601 text (no zone for a
// local time). Nobody reads the answer.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<wire::Json>>
postLaporanLiterasi(QString idBuku, qint64 durasi, qint64 halaman, wire::WireDateTime waktuMembaca);

#pragma once

#include "velmora_app.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace velmora {

// "5 Maret 2024": the date in local time, with the Indonesian month name.
VELMORA_APP_EXPORT QString formatTanggal(const QDateTime& dateTime);

// Whether the date-time falls on `today` in local time (a UTC instant is converted first).
VELMORA_APP_EXPORT bool isToday(const QDateTime& dateTime,
                                const QDate& today = QDate::currentDate());

} // namespace velmora

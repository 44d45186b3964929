/*
 * Formats and compares dates by the local calendar day.
 */
#include "utils/date_text.h"

#include <array>

namespace velmora {

namespace {

const std::array<const char*, 12> kBulan{
    "Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
    "Juli",    "Agustus",  "September", "Oktober", "November", "Desember",
};

} // namespace

QString formatTanggal(const QDateTime& dateTime) {
    // Conversion comes before taking the day: 18:00 UTC on 4 March is already 5 March at UTC+7.
    // Month 3 then reads index 2, "Maret".
    const QDate date = dateTime.toLocalTime().date();
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(QString::fromLatin1(kBulan[static_cast<size_t>(date.month() - 1)]))
        .arg(date.year());
}

bool isToday(const QDateTime& dateTime, const QDate& today) {
    // An invalid date-time is never today.
    return dateTime.isValid() && dateTime.toLocalTime().date() == today;
}

} // namespace velmora

#pragma once

#include "api/json/wire_date_time.h"
#include "velmora_app.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace velmora::riwayat {

// A status badge: its text and the theme colour role it is drawn in.
struct Lencana {
    QString teks;
    QString warna;
    friend bool operator==(const Lencana&, const Lencana&) = default;
};

// Whole 24-hour periods from `now` to `end`, rounded toward zero.
VELMORA_APP_EXPORT qint64 hariPenuh(const QDateTime& now, const QDateTime& end);

// Badge of a digital borrowing or rental from its end of access.
VELMORA_APP_EXPORT Lencana lencanaDigital(const std::optional<wire::WireDateTime>& end,
                                          const QDateTime& now);

// Badge of a printed-book loan: overdue first, then nearly due, then on loan, else returned.
VELMORA_APP_EXPORT Lencana lencanaFisik(const std::optional<QString>& status,
                                        const std::optional<wire::WireDateTime>& due,
                                        const QDateTime& now);
VELMORA_APP_EXPORT bool terlambat(const std::optional<QString>& status,
                                  const std::optional<wire::WireDateTime>& due,
                                  const QDateTime& now);

// The search as typed: lower case, untrimmed, on title or author (absent counts as empty).
VELMORA_APP_EXPORT bool cocokTeks(const QString& query, const std::optional<QString>& judul,
                                  const std::optional<QString>& penulis);

// The range test on an entry's time: before the start day's local midnight or after 23:59:59
// local time on the end day fails; an entry without a time always passes.
class VELMORA_APP_EXPORT Rentang {
public:
    Rentang(std::optional<QDate> mulai, std::optional<QDate> akhir);
    bool lolos(const std::optional<wire::WireDateTime>& waktu) const;

private:
    std::optional<qint64> m_mulaiUs;
    std::optional<qint64> m_akhirUs;
};

// "05/03/2025": the stored time in local time.
VELMORA_APP_EXPORT QString formatHari(const wire::WireDateTime& waktu);
// The same pattern for a picked day.
VELMORA_APP_EXPORT QString formatHari(const QDate& hari);

} // namespace velmora::riwayat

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

// `now` placed once for a whole list. Placing a local time in the time zone costs a system call
// each time, so an entry's time is placed only when it lies near enough to `now` for the
// zone's offset to matter; further away its wall clock already tells on which side it lies.
class VELMORA_APP_EXPORT Sekarang {
public:
    explicit Sekarang(const QDateTime& now);
    const QDateTime& waktu() const { return m_waktu; }
    // Milliseconds from now to `t` when they can be had without placing a local time: always
    // for a UTC instant, and for a local time more than a week away (then as wall-clock
    // milliseconds, which are off by less than two days, so their sign and the whole days
    // past four stay right).
    std::optional<qint64> msSampaiTanpaZona(const wire::WireDateTime& t) const;

private:
    QDateTime m_waktu;
    qint64 m_epochMs = 0;
    qint64 m_dindingMs = 0;
};

// Badge of a digital borrowing or rental from its end of access.
VELMORA_APP_EXPORT Lencana lencanaDigital(const std::optional<wire::WireDateTime>& end,
                                          const QDateTime& now);
VELMORA_APP_EXPORT Lencana lencanaDigital(const std::optional<wire::WireDateTime>& end,
                                          const Sekarang& now);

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
    bool lolosTepat(const wire::WireDateTime& waktu) const;

    std::optional<qint64> m_mulaiUs;
    std::optional<qint64> m_akhirUs;
    // The same bounds as wall-clock microseconds, to pass over local times far from them.
    qint64 m_mulaiDindingUs = 0;
    qint64 m_akhirDindingUs = 0;
};

// "05/03/2025": the stored time in local time.
VELMORA_APP_EXPORT QString formatHari(const wire::WireDateTime& waktu);
// The same pattern for a picked day.
VELMORA_APP_EXPORT QString formatHari(const QDate& hari);

} // namespace velmora::riwayat

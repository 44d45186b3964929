#include "shared/riwayat/riwayat_rules.h"

#include <QTimeZone>

namespace velmora::riwayat {

namespace {
constexpr qint64 kMsPerDay = 86'400'000;
constexpr qint64 kUsPerDay = kMsPerDay * 1000;
constexpr qint64 kJulianDayOfEpoch = 2'440'588;
// No zone's offset from UTC has ever moved by as much as two days (the largest jumps, across
// the date line, were about a day), so a wall-clock difference beyond that has the sign of the
// true one.
constexpr qint64 kJarakAmanUs = 2 * kUsPerDay;
constexpr qint64 kSepekanMs = 7 * kMsPerDay;

bool dipinjam(const std::optional<QString>& status) {
    return status && *status == QLatin1String("DIPINJAM");
}

// The time as written, counted as if it were UTC.
qint64 dindingUs(const wire::WireDateTime& t) {
    return (t.date().toJulianDay() - kJulianDayOfEpoch) * kUsPerDay + t.microsecondOfDay();
}

qint64 dindingUs(const QDate& hari, const QTime& jam) {
    return (hari.toJulianDay() - kJulianDayOfEpoch) * kUsPerDay +
           qint64(jam.msecsSinceStartOfDay()) * 1000;
}

Lencana aktif() {
    return {QStringLiteral("Aktif"), QStringLiteral("primary")};
}
Lencana berakhir() {
    return {QStringLiteral("Berakhir"), QStringLiteral("textSecondary")};
}
Lencana jatuhTempo() {
    return {QStringLiteral("Jatuh Tempo"), QStringLiteral("warning")};
}

void tulisDuaAngka(QChar*& out, int v) {
    *out++ = QLatin1Char(char('0' + v / 10));
    *out++ = QLatin1Char(char('0' + v % 10));
}
} // namespace

qint64 hariPenuh(const QDateTime& now, const QDateTime& end) {
    // Integer division truncates toward zero, as the rule asks.
    return now.msecsTo(end) / kMsPerDay;
}

Sekarang::Sekarang(const QDateTime& now) : m_waktu(now), m_epochMs(now.toMSecsSinceEpoch()) {
    const QDateTime lokal = now.toLocalTime();
    m_dindingMs = dindingUs(lokal.date(), lokal.time()) / 1000;
}

std::optional<qint64> Sekarang::msSampaiTanpaZona(const wire::WireDateTime& t) const {
    // A UTC instant's wall clock is its instant.
    if (t.isUtc())
        return dindingUs(t) / 1000 - m_epochMs;
    const qint64 ms = dindingUs(t) / 1000 - m_dindingMs;
    if (ms > kSepekanMs || ms < -kSepekanMs)
        return ms;
    return std::nullopt;
}

Lencana lencanaDigital(const std::optional<wire::WireDateTime>& end, const QDateTime& now) {
    if (end && end->isValid()) {
        const QDateTime endTime = end->toQDateTime();
        if (now > endTime)
            return berakhir();
        if (hariPenuh(now, endTime) > 3)
            return aktif();
        return jatuhTempo();
    }
    return aktif();
}

Lencana lencanaDigital(const std::optional<wire::WireDateTime>& end, const Sekarang& now) {
    if (!end || !end->isValid())
        return aktif();
    const std::optional<qint64> ms = now.msSampaiTanpaZona(*end);
    if (!ms)
        return lencanaDigital(end, now.waktu());
    if (*ms < 0)
        return berakhir();
    if (*ms / kMsPerDay > 3)
        return aktif();
    return jatuhTempo();
}

bool terlambat(const std::optional<QString>& status, const std::optional<wire::WireDateTime>& due,
               const QDateTime& now) {
    return dipinjam(status) && due && due->isValid() && now > due->toQDateTime();
}

Lencana lencanaFisik(const std::optional<QString>& status,
                     const std::optional<wire::WireDateTime>& due, const QDateTime& now) {
    if (terlambat(status, due, now))
        return {QStringLiteral("Terlambat"), QStringLiteral("danger")};
    if (dipinjam(status) && due && due->isValid()) {
        const qint64 days = hariPenuh(now, due->toQDateTime());
        if (days >= 0 && days <= 3)
            return {QStringLiteral("Jatuh Tempo"), QStringLiteral("warning")};
    }
    if (dipinjam(status))
        return {QStringLiteral("Dipinjam"), QStringLiteral("primary")};
    return {QStringLiteral("Dikembalikan"), QStringLiteral("textSecondary")};
}

bool cocokTeks(const QString& query, const std::optional<QString>& judul,
               const std::optional<QString>& penulis) {
    if (query.isEmpty())
        return true;
    const QString q = query.toLower();
    return (judul && judul->toLower().contains(q)) || (penulis && penulis->toLower().contains(q));
}

Rentang::Rentang(std::optional<QDate> mulai, std::optional<QDate> akhir) {
    if (mulai && mulai->isValid()) {
        m_mulaiUs = QDateTime(*mulai, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
        m_mulaiDindingUs = dindingUs(*mulai, QTime(0, 0));
    }
    if (akhir && akhir->isValid()) {
        m_akhirUs = QDateTime(*akhir, QTime(23, 59, 59), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
        m_akhirDindingUs = dindingUs(*akhir, QTime(23, 59, 59));
    }
}

bool Rentang::lolos(const std::optional<wire::WireDateTime>& waktu) const {
    if (!waktu || !waktu->isValid() || (!m_mulaiUs && !m_akhirUs))
        return true;
    // A UTC instant is placed without the zone; so is a local time days away from both bounds.
    if (waktu->isUtc())
        return lolosTepat(*waktu);
    const qint64 dinding = dindingUs(*waktu);
    if ((m_mulaiUs && qAbs(dinding - m_mulaiDindingUs) <= kJarakAmanUs) ||
        (m_akhirUs && qAbs(dinding - m_akhirDindingUs) <= kJarakAmanUs))
        return lolosTepat(*waktu);
    if (m_mulaiUs && dinding < m_mulaiDindingUs)
        return false;
    if (m_akhirUs && dinding > m_akhirDindingUs)
        return false;
    return true;
}

bool Rentang::lolosTepat(const wire::WireDateTime& waktu) const {
    const qint64 us = waktu.toMicrosecondsSinceEpoch();
    if (m_mulaiUs && us < *m_mulaiUs)
        return false;
    if (m_akhirUs && us > *m_akhirUs)
        return false;
    return true;
}

QString formatHari(const wire::WireDateTime& waktu) {
    // A local time is already on its local day; only a UTC instant needs the zone.
    return formatHari(waktu.isUtc() ? waktu.toQDateTime().toLocalTime().date() : waktu.date());
}

QString formatHari(const QDate& hari) {
    if (!hari.isValid())
        return {};
    const int tahun = hari.year();
    if (tahun < 1 || tahun > 9999)
        return hari.toString(QStringLiteral("dd/MM/yyyy"));
    // Written digit by digit: a format string would be parsed again for every card.
    QString out(10, Qt::Uninitialized);
    QChar* c = out.data();
    tulisDuaAngka(c, hari.day());
    *c++ = QLatin1Char('/');
    tulisDuaAngka(c, hari.month());
    *c++ = QLatin1Char('/');
    tulisDuaAngka(c, tahun / 100);
    tulisDuaAngka(c, tahun % 100);
    return out;
}

} // namespace velmora::riwayat

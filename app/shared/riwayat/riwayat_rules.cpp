#include "shared/riwayat/riwayat_rules.h"

#include <QTimeZone>

namespace velmora::riwayat {

namespace {
constexpr qint64 kMsPerDay = 86'400'000;

bool dipinjam(const std::optional<QString>& status) {
    return status && *status == QLatin1String("DIPINJAM");
}
} // namespace

qint64 hariPenuh(const QDateTime& now, const QDateTime& end) {
    // Integer division truncates toward zero, as the rule asks.
    return now.msecsTo(end) / kMsPerDay;
}

Lencana lencanaDigital(const std::optional<wire::WireDateTime>& end, const QDateTime& now) {
    if (end && end->isValid()) {
        const QDateTime endTime = end->toQDateTime();
        if (now > endTime)
            return {QStringLiteral("Berakhir"), QStringLiteral("textSecondary")};
        if (hariPenuh(now, endTime) > 3)
            return {QStringLiteral("Aktif"), QStringLiteral("primary")};
        return {QStringLiteral("Jatuh Tempo"), QStringLiteral("warning")};
    }
    return {QStringLiteral("Aktif"), QStringLiteral("primary")};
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
    if (mulai && mulai->isValid())
        m_mulaiUs = QDateTime(*mulai, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
    if (akhir && akhir->isValid())
        m_akhirUs = QDateTime(*akhir, QTime(23, 59, 59), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
}

bool Rentang::lolos(const std::optional<wire::WireDateTime>& waktu) const {
    if (!waktu || !waktu->isValid() || (!m_mulaiUs && !m_akhirUs))
        return true;
    const qint64 us = waktu->toMicrosecondsSinceEpoch();
    if (m_mulaiUs && us < *m_mulaiUs)
        return false;
    if (m_akhirUs && us > *m_akhirUs)
        return false;
    return true;
}

QString formatHari(const wire::WireDateTime& waktu) {
    return waktu.toQDateTime().toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
}

QString formatHari(const QDate& hari) {
    return hari.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace velmora::riwayat

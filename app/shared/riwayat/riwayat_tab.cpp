/*
 * Holds the search text and day range of a history tab and signals when they change. Both setters
 * end in filtersChanged, the common signal for a changed filter, and picked ISO dates pass through
 * pilihRentang into setRange.
 */
#include "shared/riwayat/riwayat_tab.h"

#include "utils/set_if_changed.h"

namespace velmora {

RiwayatTab::RiwayatTab(QObject* parent) : QObject(parent), m_items(this) {}

void RiwayatTab::setQuery(const QString& query) {
    if (setIfChanged(this, m_query, query, &RiwayatTab::queryChanged))
        Q_EMIT filtersChanged();
}

void RiwayatTab::setRange(std::optional<QDate> mulai, std::optional<QDate> akhir) {
    if (m_mulai == mulai && m_akhir == akhir)
        return;
    // Both ends are stored before any signal, so a listener never reads a half-updated range.
    m_mulai = mulai;
    m_akhir = akhir;
    Q_EMIT rangeChanged();
    Q_EMIT filtersChanged();
}

QString RiwayatTab::rangeLabel() const {
    // A range with one end missing is shown as no range, as in startIso and endIso.
    if (!m_mulai || !m_akhir)
        return QStringLiteral("Tanggal");
    return riwayat::formatHari(*m_mulai) + QStringLiteral(" – ") + riwayat::formatHari(*m_akhir);
}

QString RiwayatTab::startIso() const {
    return m_mulai && m_akhir ? m_mulai->toString(Qt::ISODate) : QString();
}

QString RiwayatTab::endIso() const {
    return m_mulai && m_akhir ? m_akhir->toString(Qt::ISODate) : QString();
}

void RiwayatTab::pilihRentang(const QString& mulaiIso, const QString& akhirIso) {
    const QDate mulai = QDate::fromString(mulaiIso, Qt::ISODate);
    const QDate akhir = QDate::fromString(akhirIso, Qt::ISODate);
    // One unreadable date leaves the current range untouched.
    if (!mulai.isValid() || !akhir.isValid())
        return;
    // A range picked backwards still means the days between.
    if (akhir < mulai)
        setRange(akhir, mulai);
    else
        setRange(mulai, akhir);
}

void RiwayatTab::clearFilters() {
    // Worked out before the resets, which would make it false. The other three signals go out even
    // when no filter was set.
    const bool changed = !m_query.isEmpty() || m_mulai || m_akhir;
    m_query.clear();
    m_mulai.reset();
    m_akhir.reset();
    Q_EMIT queryChanged();
    Q_EMIT rangeChanged();
    Q_EMIT filtersCleared();
    if (changed)
        Q_EMIT filtersChanged();
}

} // namespace velmora

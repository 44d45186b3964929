#include "api/transaksi-fisik/model/model_transaksi_fisik.h"

namespace model_transaksi_fisik {

namespace {

const QString kDipinjam = QStringLiteral("DIPINJAM");
constexpr qint64 kMicrosPerDay = 86'400'000'000;

qint64 microsSinceEpoch(TransaksiFisikItem::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
}

} // namespace

bool TransaksiFisikItem::isDipinjam() const {
    return status == kDipinjam;
}

bool TransaksiFisikItem::isOverdue(Clock::time_point now) const {
    if (!tanggalKembali || !isDipinjam())
        return false;
    return microsSinceEpoch(now) > tanggalKembali->toMicrosecondsSinceEpoch();
}

bool TransaksiFisikItem::isAlmostDue(Clock::time_point now) const {
    if (!tanggalKembali || !isDipinjam())
        return false;
    // Whole days left, the fraction dropped toward zero: a loan less than a day past due still
    // counts 0 days and is therefore also almost due.
    const qint64 left = tanggalKembali->toMicrosecondsSinceEpoch() - microsSinceEpoch(now);
    const qint64 days = left / kMicrosPerDay;
    return days >= 0 && days <= 3;
}

} // namespace model_transaksi_fisik

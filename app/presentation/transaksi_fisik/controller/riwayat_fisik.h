#pragma once

#include "api/transaksi-fisik/model/model_transaksi_fisik.h"
#include "shared/riwayat/riwayat_kartu.h"
#include "shared/riwayat/riwayat_rules.h"
#include "velmora_app.h"

#include <QDateTime>
#include <QList>

namespace velmora::riwayat {

// The cards of the loans that pass the search, the status (exact match; empty shows all) and the
// range, in list order.
VELMORA_APP_EXPORT QList<RiwayatKartu> saringFisik(const QList<TransaksiFisikItem>& list,
                                                   const QString& query, const QString& status,
                                                   const Rentang& rentang, const QDateTime& now);
VELMORA_APP_EXPORT RiwayatKartu kartuFisik(const TransaksiFisikItem& item, const QDateTime& now);

} // namespace velmora::riwayat

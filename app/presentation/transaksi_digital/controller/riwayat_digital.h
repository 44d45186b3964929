#pragma once

#include "api/transaksi/model/model_pinjam.h"
#include "api/transaksi/model/model_sewa.h"
#include "shared/riwayat/riwayat_kartu.h"
#include "shared/riwayat/riwayat_rules.h"
#include "velmora_app.h"

#include <QDateTime>
#include <QList>

namespace velmora::riwayat {

// The cards of the borrowings (or rentals) that pass the search and the range, in list order;
// badges are worked out against `now`.
VELMORA_APP_EXPORT QList<RiwayatKartu> saringPinjam(const QList<ModelPinjam>& list,
                                                    const QString& query, const Rentang& rentang,
                                                    const QDateTime& now);
VELMORA_APP_EXPORT QList<RiwayatKartu> saringSewa(const QList<ModelSewa>& list,
                                                  const QString& query, const Rentang& rentang,
                                                  const QDateTime& now);

VELMORA_APP_EXPORT RiwayatKartu kartuPinjam(const ModelPinjam& pinjam, const QDateTime& now);
VELMORA_APP_EXPORT RiwayatKartu kartuSewa(const ModelSewa& sewa, const QDateTime& now);
// The same with `now` placed once, for a whole list.
VELMORA_APP_EXPORT RiwayatKartu kartuPinjam(const ModelPinjam& pinjam, const Sekarang& now);
VELMORA_APP_EXPORT RiwayatKartu kartuSewa(const ModelSewa& sewa, const Sekarang& now);

} // namespace velmora::riwayat

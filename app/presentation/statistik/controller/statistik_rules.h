#pragma once

#include "api/json/wire_fields.h"
#include "api/laporan-literasi/model/model_statistik_durasi.h"
#include "api/laporan-literasi/model/model_statistik_kategori.h"
#include "velmora_app.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// One slice of the category donut and its legend row; `warna` is "#RRGGBB".
struct IrisanKategori {
    std::optional<QString> kategori{};
    std::optional<qint64> jumlah{};
    std::optional<QString> warna{};

    static auto wireFields() {
        return wire::fields(wire::field("kategori", &IrisanKategori::kategori),
                            wire::field("jumlah", &IrisanKategori::jumlah),
                            wire::field("warna", &IrisanKategori::warna));
    }
    friend bool operator==(const IrisanKategori&, const IrisanKategori&) = default;
};

// One day of the reading-time bars: its minutes, the label under it and whether it is the first
// day with the most minutes.
struct BatangDurasi {
    std::optional<double> menit{};
    std::optional<QString> label{};
    std::optional<bool> sorot{};

    static auto wireFields() {
        return wire::fields(wire::field("menit", &BatangDurasi::menit),
                            wire::field("label", &BatangDurasi::label),
                            wire::field("sorot", &BatangDurasi::sorot));
    }
    friend bool operator==(const BatangDurasi&, const BatangDurasi&) = default;
};

namespace statistik {

// "1j 2m", "2m" or "45d" for a count of seconds.
VELMORA_APP_EXPORT QString fmtDuration(qint64 seconds);

// At most 8 slices: a longer list keeps its first 7 and merges the rest into "Lainnya".
VELMORA_APP_EXPORT QList<KategoriStat> potonganKategori(const QList<KategoriStat>& list);

// The slices with their palette colours ("Lainnya" of a merged list in grey).
VELMORA_APP_EXPORT QList<IrisanKategori> irisan(const QList<KategoriStat>& list);

// The bars of the days in order, with the first maximum highlighted.
VELMORA_APP_EXPORT QList<BatangDurasi> batang(const QList<DurasiHarian>& list);

// The top of the y axis for the bars.
VELMORA_APP_EXPORT double batasAtas(const QList<BatangDurasi>& bars);

} // namespace statistik
} // namespace velmora

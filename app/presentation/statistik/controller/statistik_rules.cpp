/*
 * Pure functions that shape report data for display: durations as text, categories as at most
 * eight coloured slices, and days as bars in minutes with one highlight. The axis top is derived
 * from the finished bars, so batang() runs before batasAtas().
 */
#include "presentation/statistik/controller/statistik_rules.h"

#include "utils/skala_durasi.h"

#include <algorithm>

namespace velmora::statistik {

namespace {
// Holds exactly kMaxSlices colours, as irisan() indexes it by slice position; raising that limit
// needs more entries here.
const char* const kPalette[] = {"#1F7A63", "#E0247B", "#7E57C2", "#E53935",
                                "#FB8C00", "#3DA3DC", "#26A69A", "#FDD835"};
constexpr char kLainnyaColour[] = "#9E9E9E";
constexpr qsizetype kMaxSlices = 8;
} // namespace

// 3725 seconds leave 125 after one hour, giving "1j 2m"; 45 seconds give "45d".
QString fmtDuration(qint64 seconds) {
    const qint64 h = seconds / 3600;
    qint64 rest = seconds % 3600;
    if (rest < 0)
        rest += 3600;
    const qint64 m = rest / 60;
    if (h >= 1)
        return QStringLiteral("%1j %2m").arg(h).arg(m);
    if (m >= 1)
        return QStringLiteral("%1m").arg(m);
    return QStringLiteral("%1d").arg(seconds);
}

QList<KategoriStat> potonganKategori(const QList<KategoriStat>& list) {
    if (list.size() <= kMaxSlices)
        return list;
    QList<KategoriStat> out = list.mid(0, kMaxSlices - 1);
    KategoriStat lainnya;
    lainnya.kategori = QStringLiteral("Lainnya");
    lainnya.jumlah = 0;
    // Starts at the first slice not kept: of ten categories, seven stay and the last three are
    // summed.
    for (qsizetype i = kMaxSlices - 1; i < list.size(); ++i)
        lainnya.jumlah += list[i].jumlah;
    out.append(lainnya);
    return out;
}

QList<IrisanKategori> irisan(const QList<KategoriStat>& list) {
    // Decided from the original length, because a list of exactly eight also yields eight slices
    // but keeps its palette colour on the last.
    const bool merged = list.size() > kMaxSlices;
    const QList<KategoriStat> slices = potonganKategori(list);
    QList<IrisanKategori> out;
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const bool lainnya = merged && i == slices.size() - 1;
        out.append({slices[i].kategori, slices[i].jumlah,
                    QString::fromLatin1(lainnya ? kLainnyaColour : kPalette[i])});
    }
    return out;
}

QList<BatangDurasi> batang(const QList<DurasiHarian>& list) {
    double most = 0;
    for (const DurasiHarian& d : list)
        most = std::max(most, double(d.totalDurasi) / 60.0);
    QList<BatangDurasi> out;
    bool highlighted = false;
    for (const DurasiHarian& d : list) {
        const double minutes = double(d.totalDurasi) / 60.0;
        // Exact comparison works because both loops compute the same expression. Days of 10, 30
        // and 30 minutes highlight only the second; if all are zero, the first is highlighted.
        const bool first = !highlighted && minutes == most;
        highlighted = highlighted || first;
        const qsizetype dash = d.tanggal.lastIndexOf(u'-');
        // A date ending in "-07" is labelled "07"; text without a dash is used whole.
        out.append({minutes, dash < 0 ? d.tanggal : d.tanggal.mid(dash + 1), first});
    }
    return out;
}

double batasAtas(const QList<BatangDurasi>& bars) {
    double most = 0;
    for (const BatangDurasi& b : bars)
        most = std::max(most, b.menit.value_or(0));
    return SkalaDurasi::batasAtas(most);
}

} // namespace velmora::statistik

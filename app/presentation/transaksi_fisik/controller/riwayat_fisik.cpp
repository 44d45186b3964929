/*
 * Turns printed-book loans into display cards. A loan has to pass the search, the status and the
 * date range, in that order, before its card is built, and one given time serves all the cards of
 * a call.
 */
#include "presentation/transaksi_fisik/controller/riwayat_fisik.h"

#include "api/api_path.h"

namespace velmora::riwayat {

RiwayatKartu kartuFisik(const TransaksiFisikItem& item, const QDateTime& now) {
    RiwayatKartu kartu;
    const auto& buku = item.bukuFisik;
    kartu.judul = buku && buku->judul ? *buku->judul : QStringLiteral("-");
    kartu.penulis = buku && buku->penulis ? *buku->penulis : QStringLiteral("-");
    // The cover id sits three optional levels deep; a gap at any level, or an empty id, leaves the
    // cover unset.
    if (buku && buku->assetSampul && buku->assetSampul->id && !buku->assetSampul->id->isEmpty())
        kartu.sampulUrl = APIPath::publicAsset(*buku->assetSampul->id);
    const Lencana lencana = lencanaFisik(item.status, item.tanggalKembali, now);
    kartu.lencana = lencana.teks;
    kartu.warnaLencana = lencana.warna;
    if (item.tanggalKembali && item.tanggalKembali->isValid()) {
        kartu.kembali = QStringLiteral("Kembali: ") + formatHari(*item.tanggalKembali);
        // The late mark goes with the return line, so a loan without a valid return date is not
        // marked here.
        kartu.kembaliTerlambat = terlambat(item.status, item.tanggalKembali, now);
    }
    return kartu;
}

QList<RiwayatKartu> saringFisik(const QList<TransaksiFisikItem>& list, const QString& query,
                                const QString& status, const Rentang& rentang,
                                const QDateTime& now) {
    QList<RiwayatKartu> out;
    out.reserve(list.size());
    for (const TransaksiFisikItem& item : list) {
        const auto& buku = item.bukuFisik;
        if (!cocokTeks(query, buku ? buku->judul : std::nullopt,
                       buku ? buku->penulis : std::nullopt))
            continue;
        // A loan without a status compares as empty text, so it appears while no status is chosen
        // and drops out once one is.
        if (!status.isEmpty() && item.status.value_or(QString()) != status)
            continue;
        if (!rentang.lolos(item.tanggalPinjam))
            continue;
        out.append(kartuFisik(item, now));
    }
    return out;
}

} // namespace velmora::riwayat

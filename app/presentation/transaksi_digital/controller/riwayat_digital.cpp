/*
 * Turns borrowings and rentals into display cards. The list functions place the given time once,
 * drop records that fail the search or the date range, and build a card from each one left,
 * keeping no state between calls. The range looks at the day a loan or rental began, while the
 * badge is worked out from the day it ends.
 */
#include "presentation/transaksi_digital/controller/riwayat_digital.h"

#include "api/api_path.h"
#include "utils/money_text.h"

namespace velmora::riwayat {

namespace {

std::optional<QString> sampul(const std::optional<QString>& id) {
    // An absent id and an empty one both give no cover, so no address is built from an empty id.
    if (!id || id->isEmpty())
        return std::nullopt;
    return APIPath::publicAsset(*id);
}

// Points into the record instead of copying the book, so the result is valid only while that
// record lives unchanged. It is null when either the library copy or its book is absent.
const model_pinjam::Buku* bukuOf(const ModelPinjam& p) {
    return p.bukuPerpust && p.bukuPerpust->buku ? &*p.bukuPerpust->buku : nullptr;
}

} // namespace

RiwayatKartu kartuPinjam(const ModelPinjam& pinjam, const QDateTime& now) {
    return kartuPinjam(pinjam, Sekarang(now));
}

RiwayatKartu kartuPinjam(const ModelPinjam& pinjam, const Sekarang& now) {
    RiwayatKartu kartu;
    const model_pinjam::Buku* buku = bukuOf(pinjam);
    // A missing book and a missing title both show a dash.
    kartu.judul = buku && buku->judul ? *buku->judul : QStringLiteral("-");
    kartu.penulis = buku && buku->penulis ? *buku->penulis : QStringLiteral("-");
    kartu.sampulUrl = buku ? sampul(buku->assetSampulId) : std::nullopt;
    const Lencana lencana = lencanaDigital(pinjam.tanggalKembali, now);
    kartu.lencana = lencana.teks;
    kartu.warnaLencana = lencana.warna;
    // An invalid date is treated like an absent one and gives no return line.
    if (pinjam.tanggalKembali && pinjam.tanggalKembali->isValid())
        kartu.kembali = QStringLiteral("Kembali: ") + formatHari(*pinjam.tanggalKembali);
    return kartu;
}

RiwayatKartu kartuSewa(const ModelSewa& sewa, const QDateTime& now) {
    return kartuSewa(sewa, Sekarang(now));
}

RiwayatKartu kartuSewa(const ModelSewa& sewa, const Sekarang& now) {
    RiwayatKartu kartu;
    const auto& buku = sewa.bukuAnggota;
    kartu.judul = buku && buku->judul ? *buku->judul : QStringLiteral("-");
    kartu.penulis = buku && buku->penulis ? *buku->penulis : QStringLiteral("-");
    kartu.sampulUrl = buku ? sampul(buku->assetSampulId) : std::nullopt;
    const Lencana lencana = lencanaDigital(sewa.tanggalHabisSewa, now);
    kartu.lencana = lencana.teks;
    kartu.warnaLencana = lencana.warna;
    // Rental cards carry a price where borrowings carry a return line; without hargaSewa the price
    // stays unset.
    if (sewa.hargaSewa)
        kartu.harga = formatRupiah(sewa.hargaSewa);
    return kartu;
}

QList<RiwayatKartu> saringPinjam(const QList<ModelPinjam>& list, const QString& query,
                                 const Rentang& rentang, const QDateTime& now) {
    // One Sekarang for the whole list, so all badges are measured against the same moment.
    const Sekarang sekarang(now);
    QList<RiwayatKartu> out;
    out.reserve(list.size());
    for (const ModelPinjam& p : list) {
        const model_pinjam::Buku* buku = bukuOf(p);
        // The search sees the raw record, not the card: a missing title is passed as absent, not
        // as the dash that the card would show.
        if (!cocokTeks(query, buku ? buku->judul : std::nullopt,
                       buku ? buku->penulis : std::nullopt) ||
            !rentang.lolos(p.tanggalPinjam))
            continue;
        out.append(kartuPinjam(p, sekarang));
    }
    return out;
}

QList<RiwayatKartu> saringSewa(const QList<ModelSewa>& list, const QString& query,
                               const Rentang& rentang, const QDateTime& now) {
    const Sekarang sekarang(now);
    QList<RiwayatKartu> out;
    out.reserve(list.size());
    for (const ModelSewa& s : list) {
        const auto& buku = s.bukuAnggota;
        // Both tests must pass. A rental begun on 1 March that ends on 10 March is tested against
        // the range by 1 March.
        if (!cocokTeks(query, buku ? buku->judul : std::nullopt,
                       buku ? buku->penulis : std::nullopt) ||
            !rentang.lolos(s.tanggalSewa))
            continue;
        out.append(kartuSewa(s, sekarang));
    }
    return out;
}

} // namespace velmora::riwayat

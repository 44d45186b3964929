#pragma once

// A member's reading status of one book: which pages count as read and for how long.

#include "api/json/wire_fields.h"

namespace model_status_poin_membaca {

struct Buku {
    std::optional<QString> id;
    std::optional<QString> judul;
    std::optional<qint64> jumlahHalaman;
    std::optional<QString> tahunTerbit;
    std::optional<QString> penulis;
    std::optional<qint64> hargaBeli;
    std::optional<qint64> hargaSewa;
    wire::Json namaPenerbitReal;
    std::optional<bool> peringatan;
    wire::Json keterangan;
    std::optional<QString> assetSampulId;
    wire::Json promo;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Buku::id), wire::field("judul", &Buku::judul),
            wire::field("jumlahHalaman", &Buku::jumlahHalaman),
            wire::field("tahunTerbit", &Buku::tahunTerbit), wire::field("penulis", &Buku::penulis),
            wire::field("hargaBeli", &Buku::hargaBeli), wire::field("hargaSewa", &Buku::hargaSewa),
            wire::field("namaPenerbitReal", &Buku::namaPenerbitReal),
            wire::field("peringatan", &Buku::peringatan),
            wire::field("keterangan", &Buku::keterangan),
            wire::field("assetSampulId", &Buku::assetSampulId), wire::field("promo", &Buku::promo));
    }
    friend bool operator==(const Buku&, const Buku&) = default;
};

// Reading records of one page.
struct Detail {
    std::optional<qint64> halaman;
    QList<qint64> durasi;
    std::optional<qint64> totalDurasi;
    std::optional<bool> statusHalaman;

    static auto wireFields() {
        return wire::fields(wire::field("halaman", &Detail::halaman),
                            wire::field("durasi", &Detail::durasi),
                            wire::field("totalDurasi", &Detail::totalDurasi),
                            wire::field("statusHalaman", &Detail::statusHalaman));
    }
    friend bool operator==(const Detail&, const Detail&) = default;
};

struct StatusPoinMembaca {
    std::optional<Buku> buku;
    // Percentage of pages read; the review dialogs compare it with 80 (absent counts as 0).
    std::optional<double> persentaseBacaBuku;
    std::optional<qint64> totalHalaman;
    QList<qint64> halamanDibaca;
    std::optional<qint64> jmlHalamanDibaca;
    QList<qint64> halamanBelumDibaca;
    std::optional<qint64> jmlHalamanBelumDibaca;
    QList<Detail> detail;

    static auto wireFields() {
        using T = StatusPoinMembaca;
        return wire::fields(wire::field("buku", &T::buku),
                            wire::field("persentaseBacaBuku", &T::persentaseBacaBuku),
                            wire::field("totalHalaman", &T::totalHalaman),
                            wire::field("halamanDibaca", &T::halamanDibaca),
                            wire::field("jmlHalamanDibaca", &T::jmlHalamanDibaca),
                            wire::field("halamanBelumDibaca", &T::halamanBelumDibaca),
                            wire::field("jmlHalamanBelumDibaca", &T::jmlHalamanBelumDibaca),
                            wire::field("detail", &T::detail));
    }
    friend bool operator==(const StatusPoinMembaca&, const StatusPoinMembaca&) = default;
};

} // namespace model_status_poin_membaca

using model_status_poin_membaca::Detail;
using model_status_poin_membaca::StatusPoinMembaca;

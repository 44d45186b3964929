#pragma once

// A member's reading status of one book: which pages count as read and for how long.

#include "api/json/wire_fields.h"
#include "api/poin-membaca/model/poin_book_record.h"

namespace model_status_poin_membaca {

using poin_book_record::Buku;

// Reading records of one page.
struct Detail {
    std::optional<qint64> halaman;
    QList<qint64> durasi;
    std::optional<qint64> totalDurasi;
    std::optional<bool> statusHalaman;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Detail, halaman, durasi, totalDurasi, statusHalaman));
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
        return wire::fields(WIRE_KEYS(StatusPoinMembaca, buku, persentaseBacaBuku, totalHalaman,
                                      halamanDibaca, jmlHalamanDibaca, halamanBelumDibaca,
                                      jmlHalamanBelumDibaca, detail));
    }
    friend bool operator==(const StatusPoinMembaca&, const StatusPoinMembaca&) = default;
};

} // namespace model_status_poin_membaca

using model_status_poin_membaca::Detail;
using model_status_poin_membaca::StatusPoinMembaca;

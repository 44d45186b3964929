/*
 * Declares one book record that the status and review models both import, so a change here reaches
 * both. Its fields are optional or raw JSON, which lets a default-built record stand for a book
 * with nothing known.
 */
#pragma once

#include "api/json/wire_fields.h"

#include <QString>

#include <optional>

// The book as the reading-points answers (status and review) carry it.
namespace poin_book_record {

struct Buku {
    std::optional<QString> id{};
    std::optional<QString> judul{};
    std::optional<qint64> jumlahHalaman{};
    std::optional<QString> tahunTerbit{};
    std::optional<QString> penulis{};
    std::optional<qint64> hargaBeli{};
    std::optional<qint64> hargaSewa{};
    // Raw JSON, like keterangan and promo below, so no particular type is demanded of these
    // values.
    wire::Json namaPenerbitReal{};
    std::optional<bool> peringatan{};
    wire::Json keterangan{};
    std::optional<QString> assetSampulId{};
    wire::Json promo{};

    // The page count and prices get no reading rule of their own, unlike
    // catalogue_records::BukuWith, which takes one as IntRule.
    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Buku, id, judul, jumlahHalaman, tahunTerbit, penulis,
                                      hargaBeli, hargaSewa, namaPenerbitReal, peringatan,
                                      keterangan, assetSampulId, promo));
    }
    friend bool operator==(const Buku&, const Buku&) = default;
};

} // namespace poin_book_record

/*
 * Defines the book record that the online reader works with, together with its own Kategori. The
 * JSON layer goes through wireFields(), whereas offline code fills the same struct directly, so
 * both routes yield one type. Fields that a local row doesn't set stay empty, and readers must
 * expect that.
 */
#pragma once

#include "api/json/wire_fields.h"
#include "api/records/catalogue_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_buku {

using catalogue_records::Bahasa;
using catalogue_records::Penerbit;
using catalogue_records::Promo;

struct Kategori {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> nama{};
    // Kept as raw JSON, so no particular kind of value is demanded of it, unlike the typed dates
    // above.
    wire::Json deletedAt{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Kategori, id, createdAt, updatedAt, nama, deletedAt));
    }
    friend bool operator==(const Kategori&, const Kategori&) = default;
};

// A book as the online reader holds it. Also built from a local row when offline,
// with designated initializers for the fields that row knows.
struct ModelBuku {
    // Designated initializers must follow declaration order, so moving a field can stop the
    // offline code from compiling.
    std::optional<QString> judul{};
    std::optional<QString> sinopsis{};
    std::optional<qint64> jumlahHalaman{};
    std::optional<QString> tahunTerbit{};
    std::optional<QString> isbn{};
    std::optional<QString> eIsbn{};
    std::optional<QString> ilustrator{};
    std::optional<QString> penulis{};
    std::optional<qint64> hargaBeli{};
    std::optional<qint64> hargaSewa{};
    std::optional<QString> assetSampulId{};
    std::optional<QString> namaPenerbitReal{};
    std::optional<bool> peringatan{};
    // Raw JSON, so test its kind before using it as text; model_one_buku_perpustakaan::Buku
    // declares it as optional text.
    wire::Json keterangan{};
    std::optional<Bahasa> bahasa{};
    std::optional<Kategori> kategori{};
    std::optional<Penerbit> penerbit{};
    std::optional<Promo> promo{};
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> assetBukuId{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(
            ModelBuku, judul, sinopsis, jumlahHalaman, tahunTerbit, isbn, eIsbn, ilustrator,
            penulis, hargaBeli, hargaSewa, assetSampulId, namaPenerbitReal, peringatan, keterangan,
            bahasa, kategori, penerbit, promo, id, createdAt, updatedAt, assetBukuId));
    }
    friend bool operator==(const ModelBuku&, const ModelBuku&) = default;
};

} // namespace model_buku

using model_buku::ModelBuku;

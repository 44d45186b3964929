/*
 * Describes the answer for a single catalogue item as nested records: BukuPerpustakaan holds a
 * Buku, which in turn holds a Kategori. Each lists its members in wireFields(), the table the JSON
 * layer works from, while the defaulted equality compares every member by itself. A new member
 * therefore has to be named in wireFields() as well. Optional members let an absent value stay
 * distinct from zero, false or an empty text.
 */
#pragma once

#include "api/coerce/lenient_date.h"
#include "api/json/wire_fields.h"
#include "api/records/catalogue_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_one_buku_perpustakaan {

using catalogue_records::Bahasa;
using catalogue_records::KatalogBukuPerpustakaan;
using catalogue_records::Penerbit;
using catalogue_records::Perpustakaan;
using catalogue_records::Promo;

// A separate type from model_buku::Kategori, which also has dates and a raw deletedAt, so neither
// converts to the other.
struct Kategori {
    std::optional<QString> id{};
    std::optional<QString> nama{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(Kategori, id, nama)); }
    friend bool operator==(const Kategori&, const Kategori&) = default;
};

struct Buku {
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
    // Raw JSON here but text in ModelBuku, while keterangan is the other way round; copying
    // between the two records needs a conversion for both.
    wire::Json namaPenerbitReal{};
    std::optional<bool> peringatan{};
    std::optional<QString> keterangan{};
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
            Buku, judul, sinopsis, jumlahHalaman, tahunTerbit, isbn, eIsbn, ilustrator, penulis,
            hargaBeli, hargaSewa, assetSampulId, namaPenerbitReal, peringatan, keterangan, bahasa,
            kategori, penerbit, promo, id, createdAt, updatedAt, assetBukuId));
    }
    friend bool operator==(const Buku&, const Buku&) = default;
};

// One catalogue item in full, with its library, book, category and borrowing state.
struct BukuPerpustakaan {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<Perpustakaan> perpustakaan{};
    std::optional<Buku> buku{};
    std::optional<qint64> jumlahSoftCopy{};
    std::optional<qint64> jumlahSiapPinjam{};
    // Read through lenientDateRule: a text such as "soon" gives absent, but the number 5 still
    // makes the whole answer unreadable.
    std::optional<wire::WireDateTime> pinjamTersediaLagi{};
    std::optional<QString> bukuId{};
    std::optional<bool> isPin{};
    std::optional<bool> isVisible{};
    std::optional<KatalogBukuPerpustakaan> katalogBukuPerpustakaan{};

    // pinjamTersediaLagi has its own WIRE_FIELD because it needs a rule; splitting WIRE_KEYS
    // around it keeps the table in member order.
    static auto wireFields() {
        return wire::fields(
            WIRE_KEYS(BukuPerpustakaan, id, createdAt, updatedAt, perpustakaan, buku,
                      jumlahSoftCopy, jumlahSiapPinjam),
            WIRE_FIELD(BukuPerpustakaan, pinjamTersediaLagi, coerce::lenientDateRule),
            WIRE_KEYS(BukuPerpustakaan, bukuId, isPin, isVisible, katalogBukuPerpustakaan));
    }
    friend bool operator==(const BukuPerpustakaan&, const BukuPerpustakaan&) = default;
};

} // namespace model_one_buku_perpustakaan

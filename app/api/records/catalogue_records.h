#pragma once

#include "api/json/wire_fields.h"

#include <QString>

#include <optional>

// Records of the catalogue that several answers carry in the same form (a copy's book, its
// language, publisher, discount, category and library), declared once for all of them.
namespace catalogue_records {

struct Bahasa {
    std::optional<QString> id{};
    std::optional<QString> bahasaResmi{};
    std::optional<QString> negara{};
    wire::Json deletedAt{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Bahasa, id, bahasaResmi, negara, deletedAt));
    }
    friend bool operator==(const Bahasa&, const Bahasa&) = default;
};

struct Penerbit {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> nama{};
    std::optional<QString> kode{};
    std::optional<QString> noTelepon{};
    wire::Json deskripsi{};
    std::optional<QString> email{};
    std::optional<QString> namaPIC{};
    std::optional<QString> contactPersonPIC{};
    std::optional<QString> tahunBerdiri{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Penerbit, id, createdAt, updatedAt, nama, kode, noTelepon,
                                      deskripsi, email, namaPIC, contactPersonPIC, tahunBerdiri));
    }
    friend bool operator==(const Penerbit&, const Penerbit&) = default;
};

// A book's discount. AmountRule reads "jumlah": the loan history sends it in several forms and
// reads it with wire::AsIntRule; the catalogue answers hold it to an integer (wire::Strict).
template <class AmountRule> struct PromoWith {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<wire::WireDateTime> mulaiPromo{};
    std::optional<wire::WireDateTime> batasPromo{};
    std::optional<QString> tipe{};
    std::optional<qint64> jumlah{};

    static auto wireFields() {
        return wire::fields(
            WIRE_KEYS(PromoWith, id, createdAt, updatedAt, mulaiPromo, batasPromo, tipe),
            WIRE_FIELD(PromoWith, jumlah, AmountRule{}));
    }
    friend bool operator==(const PromoWith&, const PromoWith&) = default;
};
using Promo = PromoWith<wire::Strict>;

// The category a library files a copy under.
struct KatalogBukuPerpustakaan {
    std::optional<QString> id{};
    std::optional<QString> nama{};
    std::optional<qint64> urutanDitampilkan{};
    wire::Json deletedAt{};

    static auto wireFields() {
        return wire::fields(
            WIRE_KEYS(KatalogBukuPerpustakaan, id, nama, urutanDitampilkan, deletedAt));
    }
    friend bool operator==(const KatalogBukuPerpustakaan&,
                           const KatalogBukuPerpustakaan&) = default;
};

// The library that owns a copy.
struct Perpustakaan {
    std::optional<QString> id{};
    std::optional<QString> kode{};
    std::optional<QString> nama{};
    wire::Json deskripsi{};
    std::optional<QString> noTelepon{};
    std::optional<QString> email{};
    std::optional<QString> tahunBerdiri{};
    std::optional<QString> warnaDasar{};
    std::optional<QString> NPSN{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Perpustakaan, id, kode, nama, deskripsi, noTelepon, email,
                                      tahunBerdiri, warnaDasar, NPSN));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

// The book record of a catalogue item. IntRule reads the page count and the prices (the loan
// history reads them with wire::AsIntRule, the catalogue strictly); Publisher and Discount are
// the answer's own publisher and discount records.
template <class IntRule, class Publisher, class Discount> struct BukuWith {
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
    wire::Json namaPenerbitReal{};
    std::optional<bool> peringatan{};
    wire::Json keterangan{};
    std::optional<Bahasa> bahasa{};
    std::optional<Publisher> penerbit{};
    std::optional<Discount> promo{};
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> assetBukuId{};

    // The rent price in tokens as the book cards show it (a token is 100 rupiah).
    qint64 tokenPrice() const { return hargaSewa.value_or(0) / 100; }

    static auto wireFields() {
        return wire::fields(
            WIRE_KEYS(BukuWith, judul, sinopsis), WIRE_FIELD(BukuWith, jumlahHalaman, IntRule{}),
            WIRE_KEYS(BukuWith, tahunTerbit, isbn, eIsbn, ilustrator, penulis),
            WIRE_FIELD(BukuWith, hargaBeli, IntRule{}), WIRE_FIELD(BukuWith, hargaSewa, IntRule{}),
            WIRE_KEYS(BukuWith, assetSampulId, namaPenerbitReal, peringatan, keterangan, bahasa,
                      penerbit, promo, id, createdAt, updatedAt, assetBukuId));
    }
    friend bool operator==(const BukuWith&, const BukuWith&) = default;
};

// The member's own copy of a book: flat, with names instead of records. PagesRule reads
// "jumlahHalaman": the rental history reads it with wire::AsIntRule, the collection strictly.
template <class PagesRule> struct BukuAnggotaWith {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> namaKategori{};
    std::optional<QString> namaPenerbit{};
    std::optional<QString> judul{};
    std::optional<QString> sinopsis{};
    std::optional<qint64> jumlahHalaman{};
    std::optional<QString> tahunTerbit{};
    std::optional<QString> isbn{};
    std::optional<QString> eIsbn{};
    std::optional<QString> bahasa{};
    std::optional<QString> penulis{};
    std::optional<QString> ilustrator{};
    std::optional<QString> assetSampulId{};
    std::optional<QString> assetBukuId{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(BukuAnggotaWith, id, createdAt, updatedAt, namaKategori,
                                      namaPenerbit, judul, sinopsis),
                            WIRE_FIELD(BukuAnggotaWith, jumlahHalaman, PagesRule{}),
                            WIRE_KEYS(BukuAnggotaWith, tahunTerbit, isbn, eIsbn, bahasa, penulis,
                                      ilustrator, assetSampulId, assetBukuId));
    }
    friend bool operator==(const BukuAnggotaWith&, const BukuAnggotaWith&) = default;
};

} // namespace catalogue_records

#pragma once

#include "api/coerce/lenient_date.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_one_buku_perpustakaan {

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
        return wire::fields(wire::field("id", &Perpustakaan::id),
                            wire::field("kode", &Perpustakaan::kode),
                            wire::field("nama", &Perpustakaan::nama),
                            wire::field("deskripsi", &Perpustakaan::deskripsi),
                            wire::field("noTelepon", &Perpustakaan::noTelepon),
                            wire::field("email", &Perpustakaan::email),
                            wire::field("tahunBerdiri", &Perpustakaan::tahunBerdiri),
                            wire::field("warnaDasar", &Perpustakaan::warnaDasar),
                            wire::field("NPSN", &Perpustakaan::NPSN));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

struct Bahasa {
    std::optional<QString> id{};
    std::optional<QString> bahasaResmi{};
    std::optional<QString> negara{};
    wire::Json deletedAt{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Bahasa::id), wire::field("bahasaResmi", &Bahasa::bahasaResmi),
            wire::field("negara", &Bahasa::negara), wire::field("deletedAt", &Bahasa::deletedAt));
    }
    friend bool operator==(const Bahasa&, const Bahasa&) = default;
};

struct Kategori {
    std::optional<QString> id{};
    std::optional<QString> nama{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &Kategori::id), wire::field("nama", &Kategori::nama));
    }
    friend bool operator==(const Kategori&, const Kategori&) = default;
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
        return wire::fields(
            wire::field("id", &Penerbit::id), wire::field("createdAt", &Penerbit::createdAt),
            wire::field("updatedAt", &Penerbit::updatedAt), wire::field("nama", &Penerbit::nama),
            wire::field("kode", &Penerbit::kode), wire::field("noTelepon", &Penerbit::noTelepon),
            wire::field("deskripsi", &Penerbit::deskripsi), wire::field("email", &Penerbit::email),
            wire::field("namaPIC", &Penerbit::namaPIC),
            wire::field("contactPersonPIC", &Penerbit::contactPersonPIC),
            wire::field("tahunBerdiri", &Penerbit::tahunBerdiri));
    }
    friend bool operator==(const Penerbit&, const Penerbit&) = default;
};

struct Promo {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<wire::WireDateTime> mulaiPromo{};
    std::optional<wire::WireDateTime> batasPromo{};
    std::optional<QString> tipe{};
    std::optional<qint64> jumlah{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Promo::id), wire::field("createdAt", &Promo::createdAt),
            wire::field("updatedAt", &Promo::updatedAt),
            wire::field("mulaiPromo", &Promo::mulaiPromo),
            wire::field("batasPromo", &Promo::batasPromo), wire::field("tipe", &Promo::tipe),
            wire::field("jumlah", &Promo::jumlah));
    }
    friend bool operator==(const Promo&, const Promo&) = default;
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
        return wire::fields(
            wire::field("judul", &Buku::judul), wire::field("sinopsis", &Buku::sinopsis),
            wire::field("jumlahHalaman", &Buku::jumlahHalaman),
            wire::field("tahunTerbit", &Buku::tahunTerbit), wire::field("isbn", &Buku::isbn),
            wire::field("eIsbn", &Buku::eIsbn), wire::field("ilustrator", &Buku::ilustrator),
            wire::field("penulis", &Buku::penulis), wire::field("hargaBeli", &Buku::hargaBeli),
            wire::field("hargaSewa", &Buku::hargaSewa),
            wire::field("assetSampulId", &Buku::assetSampulId),
            wire::field("namaPenerbitReal", &Buku::namaPenerbitReal),
            wire::field("peringatan", &Buku::peringatan),
            wire::field("keterangan", &Buku::keterangan), wire::field("bahasa", &Buku::bahasa),
            wire::field("kategori", &Buku::kategori), wire::field("penerbit", &Buku::penerbit),
            wire::field("promo", &Buku::promo), wire::field("id", &Buku::id),
            wire::field("createdAt", &Buku::createdAt), wire::field("updatedAt", &Buku::updatedAt),
            wire::field("assetBukuId", &Buku::assetBukuId));
    }
    friend bool operator==(const Buku&, const Buku&) = default;
};

struct KatalogBukuPerpustakaan {
    std::optional<QString> id{};
    std::optional<QString> nama{};
    std::optional<qint64> urutanDitampilkan{};
    wire::Json deletedAt{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &KatalogBukuPerpustakaan::id),
            wire::field("nama", &KatalogBukuPerpustakaan::nama),
            wire::field("urutanDitampilkan", &KatalogBukuPerpustakaan::urutanDitampilkan),
            wire::field("deletedAt", &KatalogBukuPerpustakaan::deletedAt));
    }
    friend bool operator==(const KatalogBukuPerpustakaan&,
                           const KatalogBukuPerpustakaan&) = default;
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
    std::optional<wire::WireDateTime> pinjamTersediaLagi{};
    std::optional<QString> bukuId{};
    std::optional<bool> isPin{};
    std::optional<bool> isVisible{};
    std::optional<KatalogBukuPerpustakaan> katalogBukuPerpustakaan{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &BukuPerpustakaan::id),
            wire::field("createdAt", &BukuPerpustakaan::createdAt),
            wire::field("updatedAt", &BukuPerpustakaan::updatedAt),
            wire::field("perpustakaan", &BukuPerpustakaan::perpustakaan),
            wire::field("buku", &BukuPerpustakaan::buku),
            wire::field("jumlahSoftCopy", &BukuPerpustakaan::jumlahSoftCopy),
            wire::field("jumlahSiapPinjam", &BukuPerpustakaan::jumlahSiapPinjam),
            wire::field("pinjamTersediaLagi", &BukuPerpustakaan::pinjamTersediaLagi,
                        coerce::lenientDateRule),
            wire::field("bukuId", &BukuPerpustakaan::bukuId),
            wire::field("isPin", &BukuPerpustakaan::isPin),
            wire::field("isVisible", &BukuPerpustakaan::isVisible),
            wire::field("katalogBukuPerpustakaan", &BukuPerpustakaan::katalogBukuPerpustakaan));
    }
    friend bool operator==(const BukuPerpustakaan&, const BukuPerpustakaan&) = default;
};

} // namespace model_one_buku_perpustakaan

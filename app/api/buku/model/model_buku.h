#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_buku {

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
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> nama{};
    wire::Json deletedAt{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Kategori::id), wire::field("createdAt", &Kategori::createdAt),
            wire::field("updatedAt", &Kategori::updatedAt), wire::field("nama", &Kategori::nama),
            wire::field("deletedAt", &Kategori::deletedAt));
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

// A book as the online reader holds it. Also built from a local row when offline,
// with designated initializers for the fields that row knows.
struct ModelBuku {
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
        return wire::fields(
            wire::field("judul", &ModelBuku::judul), wire::field("sinopsis", &ModelBuku::sinopsis),
            wire::field("jumlahHalaman", &ModelBuku::jumlahHalaman),
            wire::field("tahunTerbit", &ModelBuku::tahunTerbit),
            wire::field("isbn", &ModelBuku::isbn), wire::field("eIsbn", &ModelBuku::eIsbn),
            wire::field("ilustrator", &ModelBuku::ilustrator),
            wire::field("penulis", &ModelBuku::penulis),
            wire::field("hargaBeli", &ModelBuku::hargaBeli),
            wire::field("hargaSewa", &ModelBuku::hargaSewa),
            wire::field("assetSampulId", &ModelBuku::assetSampulId),
            wire::field("namaPenerbitReal", &ModelBuku::namaPenerbitReal),
            wire::field("peringatan", &ModelBuku::peringatan),
            wire::field("keterangan", &ModelBuku::keterangan),
            wire::field("bahasa", &ModelBuku::bahasa),
            wire::field("kategori", &ModelBuku::kategori),
            wire::field("penerbit", &ModelBuku::penerbit), wire::field("promo", &ModelBuku::promo),
            wire::field("id", &ModelBuku::id), wire::field("createdAt", &ModelBuku::createdAt),
            wire::field("updatedAt", &ModelBuku::updatedAt),
            wire::field("assetBukuId", &ModelBuku::assetBukuId));
    }
    friend bool operator==(const ModelBuku&, const ModelBuku&) = default;
};

} // namespace model_buku

using model_buku::ModelBuku;

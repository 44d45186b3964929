#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace model_all_buku_perpustakaan {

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

// The book record of a catalogue item.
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
    wire::Json keterangan{};
    std::optional<Bahasa> bahasa{};
    std::optional<Penerbit> penerbit{};
    std::optional<Promo> promo{};
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> assetBukuId{};

    // The rent price in tokens as the book cards show it (a token is 100 rupiah).
    qint64 tokenPrice() const { return hargaSewa.value_or(0) / 100; }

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
            wire::field("penerbit", &Buku::penerbit), wire::field("promo", &Buku::promo),
            wire::field("id", &Buku::id), wire::field("createdAt", &Buku::createdAt),
            wire::field("updatedAt", &Buku::updatedAt),
            wire::field("assetBukuId", &Buku::assetBukuId));
    }
    friend bool operator==(const Buku&, const Buku&) = default;
};

// A catalogue item: one library's copy of a book. The catalogue item of the whole app.
struct Payload {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<Buku> buku{};
    std::optional<qint64> jumlahSoftCopy{};
    std::optional<qint64> jumlahSiapPinjam{};
    std::optional<QString> bukuId{};
    std::optional<bool> isPin{};
    std::optional<bool> isVisible{};
    wire::Json katalogBukuPerpustakaan{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Payload::id), wire::field("createdAt", &Payload::createdAt),
            wire::field("updatedAt", &Payload::updatedAt), wire::field("buku", &Payload::buku),
            wire::field("jumlahSoftCopy", &Payload::jumlahSoftCopy),
            wire::field("jumlahSiapPinjam", &Payload::jumlahSiapPinjam),
            wire::field("bukuId", &Payload::bukuId), wire::field("isPin", &Payload::isPin),
            wire::field("isVisible", &Payload::isVisible),
            wire::field("katalogBukuPerpustakaan", &Payload::katalogBukuPerpustakaan));
    }
    friend bool operator==(const Payload&, const Payload&) = default;
};

// One page of a library's catalogue.
struct ModelAllBukuPerpustakaan {
    std::optional<qint64> totalAllData{};
    std::optional<qint64> totalData{};
    std::optional<qint64> limit{};
    std::optional<qint64> totalPage{};
    std::optional<qint64> currentPage{};
    std::optional<qint64> lastPage{};
    std::optional<qint64> nextPage{};
    wire::Json previousPage{};
    QList<Payload> payload{};

    static auto wireFields() {
        return wire::fields(wire::field("totalAllData", &ModelAllBukuPerpustakaan::totalAllData),
                            wire::field("totalData", &ModelAllBukuPerpustakaan::totalData),
                            wire::field("limit", &ModelAllBukuPerpustakaan::limit),
                            wire::field("totalPage", &ModelAllBukuPerpustakaan::totalPage),
                            wire::field("currentPage", &ModelAllBukuPerpustakaan::currentPage),
                            wire::field("lastPage", &ModelAllBukuPerpustakaan::lastPage),
                            wire::field("nextPage", &ModelAllBukuPerpustakaan::nextPage),
                            wire::field("previousPage", &ModelAllBukuPerpustakaan::previousPage),
                            wire::field("payload", &ModelAllBukuPerpustakaan::payload));
    }
    friend bool operator==(const ModelAllBukuPerpustakaan&,
                           const ModelAllBukuPerpustakaan&) = default;
};

} // namespace model_all_buku_perpustakaan

using model_all_buku_perpustakaan::ModelAllBukuPerpustakaan;

// Catalogue items travel as route arguments ("/book") and list rows as typed values.
#include <QMetaType>
Q_DECLARE_METATYPE(model_all_buku_perpustakaan::Payload)

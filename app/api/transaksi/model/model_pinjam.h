#pragma once

#include "api/json/as_int.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_pinjam {

struct Role {
    std::optional<QString> nama{};

    static auto wireFields() { return wire::fields(wire::field("nama", &Role::nama)); }
    friend bool operator==(const Role&, const Role&) = default;
};

// An organisation record: a book's publisher or a member's library.
struct PenerbitClass {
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
    std::optional<QString> warnaDasar{};
    std::optional<QString> NPSN{};
    std::optional<bool> isAktif{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &PenerbitClass::id),
                            wire::field("createdAt", &PenerbitClass::createdAt),
                            wire::field("updatedAt", &PenerbitClass::updatedAt),
                            wire::field("nama", &PenerbitClass::nama),
                            wire::field("kode", &PenerbitClass::kode),
                            wire::field("noTelepon", &PenerbitClass::noTelepon),
                            wire::field("deskripsi", &PenerbitClass::deskripsi),
                            wire::field("email", &PenerbitClass::email),
                            wire::field("namaPIC", &PenerbitClass::namaPIC),
                            wire::field("contactPersonPIC", &PenerbitClass::contactPersonPIC),
                            wire::field("tahunBerdiri", &PenerbitClass::tahunBerdiri),
                            wire::field("warnaDasar", &PenerbitClass::warnaDasar),
                            wire::field("NPSN", &PenerbitClass::NPSN),
                            wire::field("isAktif", &PenerbitClass::isAktif));
    }
    friend bool operator==(const PenerbitClass&, const PenerbitClass&) = default;
};

struct User {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> username{};
    wire::Json passwordUpdatedAt{};
    std::optional<QString> email{};
    std::optional<QString> nama{};
    std::optional<QString> jenisKelamin{};
    std::optional<QString> noTelepon{};
    wire::Json urlFotoProfil{};
    wire::Json tokenForgotPassword{};
    wire::Json tokenForgotPasswordExpiredAt{};
    std::optional<QString> token{};
    std::optional<Role> role{};
    std::optional<PenerbitClass> perpustakaan{};
    wire::Json penerbit{};
    std::optional<bool> isAktif{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &User::id), wire::field("createdAt", &User::createdAt),
            wire::field("updatedAt", &User::updatedAt), wire::field("username", &User::username),
            wire::field("passwordUpdatedAt", &User::passwordUpdatedAt),
            wire::field("email", &User::email), wire::field("nama", &User::nama),
            wire::field("jenisKelamin", &User::jenisKelamin),
            wire::field("noTelepon", &User::noTelepon),
            wire::field("urlFotoProfil", &User::urlFotoProfil),
            wire::field("tokenForgotPassword", &User::tokenForgotPassword),
            wire::field("tokenForgotPasswordExpiredAt", &User::tokenForgotPasswordExpiredAt),
            wire::field("token", &User::token), wire::field("role", &User::role),
            wire::field("perpustakaan", &User::perpustakaan),
            wire::field("penerbit", &User::penerbit), wire::field("isAktif", &User::isAktif));
    }
    friend bool operator==(const User&, const User&) = default;
};

// The library that owns a copy.
struct BukuPerpustPerpustakaan {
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
        return wire::fields(wire::field("id", &BukuPerpustPerpustakaan::id),
                            wire::field("kode", &BukuPerpustPerpustakaan::kode),
                            wire::field("nama", &BukuPerpustPerpustakaan::nama),
                            wire::field("deskripsi", &BukuPerpustPerpustakaan::deskripsi),
                            wire::field("noTelepon", &BukuPerpustPerpustakaan::noTelepon),
                            wire::field("email", &BukuPerpustPerpustakaan::email),
                            wire::field("tahunBerdiri", &BukuPerpustPerpustakaan::tahunBerdiri),
                            wire::field("warnaDasar", &BukuPerpustPerpustakaan::warnaDasar),
                            wire::field("NPSN", &BukuPerpustPerpustakaan::NPSN));
    }
    friend bool operator==(const BukuPerpustPerpustakaan&,
                           const BukuPerpustPerpustakaan&) = default;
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
            wire::field("jumlah", &Promo::jumlah, wire::asIntRule));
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
    wire::Json keterangan{};
    std::optional<Bahasa> bahasa{};
    std::optional<PenerbitClass> penerbit{};
    std::optional<Promo> promo{};
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> assetBukuId{};

    static auto wireFields() {
        return wire::fields(
            wire::field("judul", &Buku::judul), wire::field("sinopsis", &Buku::sinopsis),
            wire::field("jumlahHalaman", &Buku::jumlahHalaman, wire::asIntRule),
            wire::field("tahunTerbit", &Buku::tahunTerbit), wire::field("isbn", &Buku::isbn),
            wire::field("eIsbn", &Buku::eIsbn), wire::field("ilustrator", &Buku::ilustrator),
            wire::field("penulis", &Buku::penulis),
            wire::field("hargaBeli", &Buku::hargaBeli, wire::asIntRule),
            wire::field("hargaSewa", &Buku::hargaSewa, wire::asIntRule),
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

// A library's copy of a book inside a borrowing.
struct BukuPerpust {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<BukuPerpustPerpustakaan> perpustakaan{};
    std::optional<Buku> buku{};
    std::optional<qint64> jumlahSoftCopy{};
    std::optional<qint64> jumlahSiapPinjam{};
    std::optional<QString> bukuId{};
    std::optional<bool> isPin{};
    std::optional<bool> isVisible{};
    std::optional<KatalogBukuPerpustakaan> katalogBukuPerpustakaan{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &BukuPerpust::id), wire::field("createdAt", &BukuPerpust::createdAt),
            wire::field("updatedAt", &BukuPerpust::updatedAt),
            wire::field("perpustakaan", &BukuPerpust::perpustakaan),
            wire::field("buku", &BukuPerpust::buku),
            wire::field("jumlahSoftCopy", &BukuPerpust::jumlahSoftCopy, wire::asIntRule),
            wire::field("jumlahSiapPinjam", &BukuPerpust::jumlahSiapPinjam, wire::asIntRule),
            wire::field("bukuId", &BukuPerpust::bukuId), wire::field("isPin", &BukuPerpust::isPin),
            wire::field("isVisible", &BukuPerpust::isVisible),
            wire::field("katalogBukuPerpustakaan", &BukuPerpust::katalogBukuPerpustakaan));
    }
    friend bool operator==(const BukuPerpust&, const BukuPerpust&) = default;
};

// One free borrowing of a digital book.
struct ModelPinjam {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<wire::WireDateTime> tanggalPinjam{};
    std::optional<wire::WireDateTime> tanggalKembali{};
    std::optional<User> user{};
    std::optional<BukuPerpust> bukuPerpust{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &ModelPinjam::id),
                            wire::field("createdAt", &ModelPinjam::createdAt),
                            wire::field("updatedAt", &ModelPinjam::updatedAt),
                            wire::field("tanggalPinjam", &ModelPinjam::tanggalPinjam),
                            wire::field("tanggalKembali", &ModelPinjam::tanggalKembali),
                            wire::field("user", &ModelPinjam::user),
                            wire::field("bukuPerpust", &ModelPinjam::bukuPerpust));
    }
    friend bool operator==(const ModelPinjam&, const ModelPinjam&) = default;
};

// The member's borrowing history; the answer's paging keys are not kept.
// Read only: no request carries it.
struct ModelAllPinjam {
    QList<ModelPinjam> payload{};

    static auto wireFields() {
        return wire::fields(wire::field("payload", &ModelAllPinjam::payload));
    }
    friend bool operator==(const ModelAllPinjam&, const ModelAllPinjam&) = default;
};

} // namespace model_pinjam

using model_pinjam::BukuPerpust;
using model_pinjam::BukuPerpustPerpustakaan;
using model_pinjam::ModelAllPinjam;
using model_pinjam::ModelPinjam;
using model_pinjam::PenerbitClass;

#pragma once

#include "api/json/as_int.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_sewa {

struct Role {
    std::optional<QString> nama{};

    static auto wireFields() { return wire::fields(wire::field("nama", &Role::nama)); }
    friend bool operator==(const Role&, const Role&) = default;
};

struct Perpustakaan {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> nama{};
    std::optional<QString> kode{};
    std::optional<QString> noTelepon{};
    wire::Json deskripsi{};
    std::optional<QString> tahunBerdiri{};
    std::optional<QString> warnaDasar{};
    std::optional<QString> email{};
    std::optional<QString> namaPIC{};
    std::optional<QString> contactPersonPIC{};
    std::optional<QString> NPSN{};
    std::optional<bool> isAktif{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &Perpustakaan::id),
                            wire::field("createdAt", &Perpustakaan::createdAt),
                            wire::field("updatedAt", &Perpustakaan::updatedAt),
                            wire::field("nama", &Perpustakaan::nama),
                            wire::field("kode", &Perpustakaan::kode),
                            wire::field("noTelepon", &Perpustakaan::noTelepon),
                            wire::field("deskripsi", &Perpustakaan::deskripsi),
                            wire::field("tahunBerdiri", &Perpustakaan::tahunBerdiri),
                            wire::field("warnaDasar", &Perpustakaan::warnaDasar),
                            wire::field("email", &Perpustakaan::email),
                            wire::field("namaPIC", &Perpustakaan::namaPIC),
                            wire::field("contactPersonPIC", &Perpustakaan::contactPersonPIC),
                            wire::field("NPSN", &Perpustakaan::NPSN),
                            wire::field("isAktif", &Perpustakaan::isAktif));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

struct User {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> username{};
    std::optional<wire::WireDateTime> passwordUpdatedAt{};
    std::optional<QString> email{};
    std::optional<QString> nama{};
    std::optional<QString> jenisKelamin{};
    std::optional<QString> noTelepon{};
    wire::Json urlFotoProfil{};
    std::optional<QString> tokenForgotPassword{};
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt{};
    std::optional<QString> token{};
    std::optional<Role> role{};
    std::optional<Perpustakaan> perpustakaan{};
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

struct BukuAnggota {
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
        return wire::fields(
            wire::field("id", &BukuAnggota::id), wire::field("createdAt", &BukuAnggota::createdAt),
            wire::field("updatedAt", &BukuAnggota::updatedAt),
            wire::field("namaKategori", &BukuAnggota::namaKategori),
            wire::field("namaPenerbit", &BukuAnggota::namaPenerbit),
            wire::field("judul", &BukuAnggota::judul),
            wire::field("sinopsis", &BukuAnggota::sinopsis),
            wire::field("jumlahHalaman", &BukuAnggota::jumlahHalaman, wire::asIntRule),
            wire::field("tahunTerbit", &BukuAnggota::tahunTerbit),
            wire::field("isbn", &BukuAnggota::isbn), wire::field("eIsbn", &BukuAnggota::eIsbn),
            wire::field("bahasa", &BukuAnggota::bahasa),
            wire::field("penulis", &BukuAnggota::penulis),
            wire::field("ilustrator", &BukuAnggota::ilustrator),
            wire::field("assetSampulId", &BukuAnggota::assetSampulId),
            wire::field("assetBukuId", &BukuAnggota::assetBukuId));
    }
    friend bool operator==(const BukuAnggota&, const BukuAnggota&) = default;
};

// One rental of a digital book for tokens.
struct ModelSewa {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<qint64> hargaSewa{};
    std::optional<wire::WireDateTime> tanggalSewa{};
    std::optional<wire::WireDateTime> tanggalHabisSewa{};
    std::optional<User> user{};
    std::optional<BukuAnggota> bukuAnggota{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &ModelSewa::id),
                            wire::field("createdAt", &ModelSewa::createdAt),
                            wire::field("updatedAt", &ModelSewa::updatedAt),
                            wire::field("hargaSewa", &ModelSewa::hargaSewa, wire::asIntRule),
                            wire::field("tanggalSewa", &ModelSewa::tanggalSewa),
                            wire::field("tanggalHabisSewa", &ModelSewa::tanggalHabisSewa),
                            wire::field("user", &ModelSewa::user),
                            wire::field("bukuAnggota", &ModelSewa::bukuAnggota));
    }
    friend bool operator==(const ModelSewa&, const ModelSewa&) = default;
};

// The member's rental history; the answer's paging keys are not kept.
// Read only: no request carries it.
struct ModelAllSewa {
    QList<ModelSewa> payload{};

    static auto wireFields() {
        return wire::fields(wire::field("payload", &ModelAllSewa::payload));
    }
    friend bool operator==(const ModelAllSewa&, const ModelAllSewa&) = default;
};

} // namespace model_sewa

using model_sewa::ModelAllSewa;
using model_sewa::ModelSewa;

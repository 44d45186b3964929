#pragma once

// The member's review of a book, which earns reading points.

#include "api/json/wire_fields.h"

namespace model_resensi_poin_membaca {

struct Buku {
    std::optional<QString> id;
    std::optional<QString> judul;
    std::optional<qint64> jumlahHalaman;
    std::optional<QString> tahunTerbit;
    std::optional<QString> penulis;
    std::optional<qint64> hargaBeli;
    std::optional<qint64> hargaSewa;
    wire::Json namaPenerbitReal;
    std::optional<bool> peringatan;
    wire::Json keterangan;
    std::optional<QString> assetSampulId;
    wire::Json promo;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Buku::id), wire::field("judul", &Buku::judul),
            wire::field("jumlahHalaman", &Buku::jumlahHalaman),
            wire::field("tahunTerbit", &Buku::tahunTerbit), wire::field("penulis", &Buku::penulis),
            wire::field("hargaBeli", &Buku::hargaBeli), wire::field("hargaSewa", &Buku::hargaSewa),
            wire::field("namaPenerbitReal", &Buku::namaPenerbitReal),
            wire::field("peringatan", &Buku::peringatan),
            wire::field("keterangan", &Buku::keterangan),
            wire::field("assetSampulId", &Buku::assetSampulId), wire::field("promo", &Buku::promo));
    }
    friend bool operator==(const Buku&, const Buku&) = default;
};

struct User {
    std::optional<QString> id;
    std::optional<QString> username;
    std::optional<wire::WireDateTime> passwordUpdatedAt;
    std::optional<QString> email;
    std::optional<QString> nama;
    std::optional<QString> jenisKelamin;
    std::optional<QString> noTelepon;
    wire::Json urlFotoProfil;
    std::optional<QString> tokenForgotPassword;
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt;
    std::optional<QString> token;
    std::optional<bool> isAktif;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &User::id), wire::field("username", &User::username),
            wire::field("passwordUpdatedAt", &User::passwordUpdatedAt),
            wire::field("email", &User::email), wire::field("nama", &User::nama),
            wire::field("jenisKelamin", &User::jenisKelamin),
            wire::field("noTelepon", &User::noTelepon),
            wire::field("urlFotoProfil", &User::urlFotoProfil),
            wire::field("tokenForgotPassword", &User::tokenForgotPassword),
            wire::field("tokenForgotPasswordExpiredAt", &User::tokenForgotPasswordExpiredAt),
            wire::field("token", &User::token), wire::field("isAktif", &User::isAktif));
    }
    friend bool operator==(const User&, const User&) = default;
};

struct ResensiPoinMembaca {
    std::optional<User> user;
    std::optional<Buku> buku;
    // The review; the dialogs expect text but any value is kept.
    wire::Json resensi;

    static auto wireFields() {
        return wire::fields(wire::field("user", &ResensiPoinMembaca::user),
                            wire::field("buku", &ResensiPoinMembaca::buku),
                            wire::field("resensi", &ResensiPoinMembaca::resensi));
    }
    friend bool operator==(const ResensiPoinMembaca&, const ResensiPoinMembaca&) = default;
};

} // namespace model_resensi_poin_membaca

using model_resensi_poin_membaca::ResensiPoinMembaca;

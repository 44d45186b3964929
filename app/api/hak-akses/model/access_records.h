#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

// The records every access-right answer carries: the four answer files declare the same member,
// role, profile and library records, so they share these.
namespace access_records {

// A role record without fields: present means it was an object.
struct Role {

    static auto wireFields() { return wire::fields(); }
    friend bool operator==(const Role&, const Role&) = default;
};

struct Profil {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(Profil, id, createdAt, updatedAt)); }
    friend bool operator==(const Profil&, const Profil&) = default;
};

struct User {
    std::optional<QString> id{};
    std::optional<QString> username{};
    std::optional<wire::WireDateTime> passwordUpdatedAt{};
    std::optional<QString> email{};
    std::optional<QString> nama{};
    std::optional<QString> jenisKelamin{};
    std::optional<QString> noTelepon{};
    std::optional<QString> urlFotoProfil{};
    std::optional<QString> tokenForgotPassword{};
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt{};
    wire::Json token{};
    std::optional<Role> role{};
    std::optional<Profil> profil{};
    std::optional<bool> isAktif{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(User, id, username, passwordUpdatedAt, email, nama,
                                      jenisKelamin, noTelepon, urlFotoProfil, tokenForgotPassword,
                                      tokenForgotPasswordExpiredAt, token, role, profil, isAktif));
    }
    friend bool operator==(const User&, const User&) = default;
};

struct Perpustakaan {
    std::optional<QString> id{};
    std::optional<QString> kode{};
    std::optional<QString> nama{};
    std::optional<QString> deskripsi{};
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

// One access right to a library.
struct Access {
    std::optional<QString> id{};
    std::optional<Perpustakaan> perpustakaan{};
    std::optional<bool> hakAkses{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(Access, id, perpustakaan, hakAkses)); }
    friend bool operator==(const Access&, const Access&) = default;
};

// The member's access right to one library, as the access check and the default choice answer it.
struct UserAccess {
    std::optional<QString> id{};
    std::optional<User> user{};
    std::optional<Perpustakaan> perpustakaan{};
    std::optional<bool> hakAkses{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(UserAccess, id, user, perpustakaan, hakAkses));
    }
    friend bool operator==(const UserAccess&, const UserAccess&) = default;
};

} // namespace access_records

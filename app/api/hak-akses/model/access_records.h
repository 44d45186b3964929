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

    static auto wireFields() {
        return wire::fields(wire::field("id", &Profil::id),
                            wire::field("createdAt", &Profil::createdAt),
                            wire::field("updatedAt", &Profil::updatedAt));
    }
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
        return wire::fields(
            wire::field("id", &User::id), wire::field("username", &User::username),
            wire::field("passwordUpdatedAt", &User::passwordUpdatedAt),
            wire::field("email", &User::email), wire::field("nama", &User::nama),
            wire::field("jenisKelamin", &User::jenisKelamin),
            wire::field("noTelepon", &User::noTelepon),
            wire::field("urlFotoProfil", &User::urlFotoProfil),
            wire::field("tokenForgotPassword", &User::tokenForgotPassword),
            wire::field("tokenForgotPasswordExpiredAt", &User::tokenForgotPasswordExpiredAt),
            wire::field("token", &User::token), wire::field("role", &User::role),
            wire::field("profil", &User::profil), wire::field("isAktif", &User::isAktif));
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

// One access right to a library.
struct Access {
    std::optional<QString> id{};
    std::optional<Perpustakaan> perpustakaan{};
    std::optional<bool> hakAkses{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &Access::id),
                            wire::field("perpustakaan", &Access::perpustakaan),
                            wire::field("hakAkses", &Access::hakAkses));
    }
    friend bool operator==(const Access&, const Access&) = default;
};

} // namespace access_records

#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_set_default_access_right {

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

// The access right the service chose as the member's default.
struct ModelSetDefaultAccessRight {
    std::optional<QString> id{};
    std::optional<User> user{};
    std::optional<Perpustakaan> perpustakaan{};
    std::optional<bool> hakAkses{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &ModelSetDefaultAccessRight::id),
                            wire::field("user", &ModelSetDefaultAccessRight::user),
                            wire::field("perpustakaan", &ModelSetDefaultAccessRight::perpustakaan),
                            wire::field("hakAkses", &ModelSetDefaultAccessRight::hakAkses));
    }
    friend bool operator==(const ModelSetDefaultAccessRight&,
                           const ModelSetDefaultAccessRight&) = default;
};

} // namespace model_set_default_access_right

using model_set_default_access_right::ModelSetDefaultAccessRight;

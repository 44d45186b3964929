#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_last_access {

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

// The library the member accessed last.
struct ModelLastAccess {
    std::optional<QString> id{};
    std::optional<User> user{};
    std::optional<QString> perpustakaanId{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &ModelLastAccess::id),
                            wire::field("user", &ModelLastAccess::user),
                            wire::field("perpustakaanId", &ModelLastAccess::perpustakaanId));
    }
    friend bool operator==(const ModelLastAccess&, const ModelLastAccess&) = default;
};

} // namespace model_last_access

using model_last_access::ModelLastAccess;

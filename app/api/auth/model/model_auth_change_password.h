#pragma once

// Result of the password change: the account's fields at top level and the new access token.

#include "api/json/wire_fields.h"

namespace model_auth_change_password {

// Only an access token: the refresh token stays as it was.
struct Token {
    std::optional<QString> accessToken;

    static auto wireFields() {
        return wire::fields(wire::field("accessToken", &Token::accessToken));
    }
    friend bool operator==(const Token&, const Token&) = default;
};

struct Role {
    std::optional<QString> nama;

    static auto wireFields() { return wire::fields(wire::field("nama", &Role::nama)); }
    friend bool operator==(const Role&, const Role&) = default;
};

// As the sign-in's library, but the year of foundation is an integer here.
struct Perpustakaan {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> nama;
    std::optional<QString> kode;
    std::optional<QString> noTelepon;
    std::optional<QString> deskripsi;
    std::optional<qint64> tahunBerdiri;

    static auto wireFields() {
        return wire::fields(wire::field("id", &Perpustakaan::id),
                            wire::field("createdAt", &Perpustakaan::createdAt),
                            wire::field("updatedAt", &Perpustakaan::updatedAt),
                            wire::field("nama", &Perpustakaan::nama),
                            wire::field("kode", &Perpustakaan::kode),
                            wire::field("noTelepon", &Perpustakaan::noTelepon),
                            wire::field("deskripsi", &Perpustakaan::deskripsi),
                            wire::field("tahunBerdiri", &Perpustakaan::tahunBerdiri));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

struct AuthChangePassword {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> username;
    std::optional<wire::WireDateTime> passwordUpdatedAt;
    std::optional<QString> email;
    std::optional<QString> nama;
    std::optional<QString> jenisKelamin;
    wire::Json urlFotoProfil;
    std::optional<QString> tokenForgotPassword;
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt;
    std::optional<Role> role;
    std::optional<Perpustakaan> perpustakaan;
    std::optional<Token> token;

    static auto wireFields() {
        using T = AuthChangePassword;
        return wire::fields(
            wire::field("id", &T::id), wire::field("createdAt", &T::createdAt),
            wire::field("updatedAt", &T::updatedAt), wire::field("username", &T::username),
            wire::field("passwordUpdatedAt", &T::passwordUpdatedAt),
            wire::field("email", &T::email), wire::field("nama", &T::nama),
            wire::field("jenisKelamin", &T::jenisKelamin),
            wire::field("urlFotoProfil", &T::urlFotoProfil),
            wire::field("tokenForgotPassword", &T::tokenForgotPassword),
            wire::field("tokenForgotPasswordExpiredAt", &T::tokenForgotPasswordExpiredAt),
            wire::field("role", &T::role), wire::field("perpustakaan", &T::perpustakaan),
            wire::field("token", &T::token));
    }
    friend bool operator==(const AuthChangePassword&, const AuthChangePassword&) = default;
};

} // namespace model_auth_change_password

using model_auth_change_password::AuthChangePassword;

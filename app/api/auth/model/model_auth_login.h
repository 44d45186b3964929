#pragma once

// Result of the sign-in call. Several units declare a User, Role, Perpustakaan and Token with
// other keys and kinds; these are this unit's own.

#include "api/json/wire_fields.h"

namespace model_auth_login {

struct Token {
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;

    static auto wireFields() {
        return wire::fields(wire::field("accessToken", &Token::accessToken),
                            wire::field("refreshToken", &Token::refreshToken));
    }
    friend bool operator==(const Token&, const Token&) = default;
};

struct Role {
    // Members have "Anggota".
    std::optional<QString> nama;

    static auto wireFields() { return wire::fields(wire::field("nama", &Role::nama)); }
    friend bool operator==(const Role&, const Role&) = default;
};

// The library the account belongs to.
struct Perpustakaan {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> nama;
    std::optional<QString> kode;
    std::optional<QString> noTelepon;
    std::optional<QString> deskripsi;
    wire::Json tahunBerdiri;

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

struct User {
    std::optional<QString> id;
    std::optional<QString> username;
    wire::Json passwordUpdatedAt;
    std::optional<QString> email;
    std::optional<QString> nama;
    std::optional<QString> jenisKelamin;
    wire::Json urlFotoProfil;
    wire::Json tokenForgotPassword;
    wire::Json tokenForgotPasswordExpiredAt;
    std::optional<Role> role;
    std::optional<Perpustakaan> perpustakaan;
    wire::Json penerbit;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &User::id), wire::field("username", &User::username),
            wire::field("passwordUpdatedAt", &User::passwordUpdatedAt),
            wire::field("email", &User::email), wire::field("nama", &User::nama),
            wire::field("jenisKelamin", &User::jenisKelamin),
            wire::field("urlFotoProfil", &User::urlFotoProfil),
            wire::field("tokenForgotPassword", &User::tokenForgotPassword),
            wire::field("tokenForgotPasswordExpiredAt", &User::tokenForgotPasswordExpiredAt),
            wire::field("role", &User::role), wire::field("perpustakaan", &User::perpustakaan),
            wire::field("penerbit", &User::penerbit), wire::field("createdAt", &User::createdAt),
            wire::field("updatedAt", &User::updatedAt));
    }
    friend bool operator==(const User&, const User&) = default;
};

struct AuthLogin {
    std::optional<User> user;
    std::optional<Token> token;

    static auto wireFields() {
        return wire::fields(wire::field("user", &AuthLogin::user),
                            wire::field("token", &AuthLogin::token));
    }
    friend bool operator==(const AuthLogin&, const AuthLogin&) = default;
};

} // namespace model_auth_login

using model_auth_login::AuthLogin;

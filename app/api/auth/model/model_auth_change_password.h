#pragma once

// Result of the password change: the account's fields at top level and the new access token.

#include "api/json/wire_fields.h"
#include "api/records/member_records.h"

namespace model_auth_change_password {

using member_records::Role;

// Only an access token: the refresh token stays as it was.
struct Token {
    std::optional<QString> accessToken;

    static auto wireFields() { return wire::fields(WIRE_KEYS(Token, accessToken)); }
    friend bool operator==(const Token&, const Token&) = default;
};

// As the sign-in's library, but the year of foundation is an integer here.
using Perpustakaan = member_records::AkunPerpustakaanWith<std::optional<qint64>>;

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
        return wire::fields(WIRE_KEYS(AuthChangePassword, id, createdAt, updatedAt, username,
                                      passwordUpdatedAt, email, nama, jenisKelamin, urlFotoProfil,
                                      tokenForgotPassword, tokenForgotPasswordExpiredAt, role,
                                      perpustakaan, token));
    }
    friend bool operator==(const AuthChangePassword&, const AuthChangePassword&) = default;
};

} // namespace model_auth_change_password

using model_auth_change_password::AuthChangePassword;

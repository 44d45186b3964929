/*
 * Declares the record that the sign-in answer is read into: the account and its tokens side by
 * side, each optional. The role and library types come from the shared member records, while the
 * user and token are defined here. Each struct names its members in wireFields for the JSON
 * mapping.
 */
#pragma once

// Result of the sign-in call. Several units declare a User, Role, Perpustakaan and Token with
// other keys and kinds; these are this unit's own.

#include "api/json/wire_fields.h"
#include "api/records/member_records.h"

namespace model_auth_login {

using member_records::Role;

// Either token can be missing on its own, so test each one before use.
struct Token {
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;

    static auto wireFields() { return wire::fields(WIRE_KEYS(Token, accessToken, refreshToken)); }
    friend bool operator==(const Token&, const Token&) = default;
};

// The library the account belongs to.
using Perpustakaan = member_records::AkunPerpustakaanWith<wire::Json>;

struct User {
    std::optional<QString> id;
    std::optional<QString> username;
    // Raw JSON here, although the recovery and password-change records type the same member as a
    // date-time; code written for those does not fit this one.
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
        // A member left out of this list would still compile and take part in comparisons, but
        // would not be mapped.
        return wire::fields(WIRE_KEYS(User, id, username, passwordUpdatedAt, email, nama,
                                      jenisKelamin, urlFotoProfil, tokenForgotPassword,
                                      tokenForgotPasswordExpiredAt, role, perpustakaan, penerbit,
                                      createdAt, updatedAt));
    }
    friend bool operator==(const User&, const User&) = default;
};

// The two parts are independent: a present user does not imply a present token.
struct AuthLogin {
    std::optional<User> user;
    std::optional<Token> token;

    static auto wireFields() { return wire::fields(WIRE_KEYS(AuthLogin, user, token)); }
    friend bool operator==(const AuthLogin&, const AuthLogin&) = default;
};

} // namespace model_auth_login

using model_auth_login::AuthLogin;

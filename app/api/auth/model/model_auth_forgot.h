/*
 * Declares the record that the recovery answer is read into: an outer object around one optional
 * user. Both structs name their members in wireFields for the JSON mapping and compare member by
 * member.
 */
#pragma once

// Result of the password-recovery call.

#include "api/json/wire_fields.h"

namespace model_auth_forgot {

struct User {
    std::optional<QString> id;
    std::optional<QString> username;
    std::optional<wire::WireDateTime> passwordUpdatedAt;
    std::optional<QString> email;
    std::optional<QString> nama;
    std::optional<QString> jenisKelamin;
    // Kept as raw JSON, so the record does not fix the kind of this value.
    wire::Json urlFotoProfil;
    std::optional<QString> tokenForgotPassword;
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;

    static auto wireFields() {
        // A new member has to be named here too, or the mapping passes it by; the defaulted
        // comparison picks it up by itself.
        return wire::fields(WIRE_KEYS(User, id, username, passwordUpdatedAt, email, nama,
                                      jenisKelamin, urlFotoProfil, tokenForgotPassword,
                                      tokenForgotPasswordExpiredAt, createdAt, updatedAt));
    }
    friend bool operator==(const User&, const User&) = default;
};

struct AuthForgot {
    std::optional<User> user;

    static auto wireFields() { return wire::fields(WIRE_KEYS(AuthForgot, user)); }
    friend bool operator==(const AuthForgot&, const AuthForgot&) = default;
};

} // namespace model_auth_forgot

using model_auth_forgot::AuthForgot;

/*
 * Declares the record that the registration answer is read into: an outer object around the new
 * account. It has no member for a token, so a session cannot be started from this result alone.
 */
#pragma once

// Result of the registration call.

#include "api/json/wire_fields.h"

namespace model_auth_register {

struct User {
    std::optional<QString> id;
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QString> nama;
    std::optional<QString> jenisKelamin;
    std::optional<QString> noTelepon;
    std::optional<bool> isAktif;
    // The role and the library are plain ids here, not nested records as in the sign-in result.
    std::optional<QString> roleId;
    std::optional<QString> perpustakaanId;
    std::optional<qint64> poin;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;

    static auto wireFields() {
        // Keep this list in step with the members above, as the mapping knows only what is named
        // here.
        return wire::fields(WIRE_KEYS(User, id, username, email, nama, jenisKelamin, noTelepon,
                                      isAktif, roleId, perpustakaanId, poin, createdAt, updatedAt));
    }
    friend bool operator==(const User&, const User&) = default;
};

struct AuthRegister {
    std::optional<User> user;

    static auto wireFields() { return wire::fields(WIRE_KEYS(AuthRegister, user)); }
    friend bool operator==(const AuthRegister&, const AuthRegister&) = default;
};

} // namespace model_auth_register

using model_auth_register::AuthRegister;

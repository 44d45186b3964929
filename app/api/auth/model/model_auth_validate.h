#pragma once

// Result of the start-up validation: the account behind the bearer and the newest release per
// platform. Version is also the type of the application's own compiled-in version.

#include "api/json/wire_fields.h"

namespace model_auth_validate {

struct Version {
    // Publication time, kept as the text it came as (not a date-time).
    std::optional<QString> updatedAt;
    // A higher code is a newer release.
    std::optional<qint64> versionCode;
    std::optional<QString> versionName;

    static auto wireFields() {
        return wire::fields(wire::field("updatedAt", &Version::updatedAt),
                            wire::field("versionCode", &Version::versionCode),
                            wire::field("versionName", &Version::versionName));
    }
    friend bool operator==(const Version&, const Version&) = default;
};

struct Versions {
    std::optional<Version> android;
    std::optional<Version> iOS;
    std::optional<Version> macos;
    std::optional<Version> windows;

    static auto wireFields() {
        return wire::fields(
            wire::field("android", &Versions::android), wire::field("iOS", &Versions::iOS),
            wire::field("macos", &Versions::macos), wire::field("windows", &Versions::windows));
    }
    friend bool operator==(const Versions&, const Versions&) = default;
};

struct Role {
    std::optional<QString> nama;

    static auto wireFields() { return wire::fields(wire::field("nama", &Role::nama)); }
    friend bool operator==(const Role&, const Role&) = default;
};

struct Perpustakaan {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> nama;
    std::optional<QString> kode;
    std::optional<QString> noTelepon;
    wire::Json deskripsi;
    std::optional<QString> tahunBerdiri;
    std::optional<QString> warnaDasar;
    std::optional<QString> email;
    std::optional<QString> namaPIC;
    std::optional<QString> contactPersonPIC;
    std::optional<QString> nomorIndukSekolah;
    std::optional<bool> isAktif;

    static auto wireFields() {
        using T = Perpustakaan;
        return wire::fields(wire::field("id", &T::id), wire::field("createdAt", &T::createdAt),
                            wire::field("updatedAt", &T::updatedAt), wire::field("nama", &T::nama),
                            wire::field("kode", &T::kode), wire::field("noTelepon", &T::noTelepon),
                            wire::field("deskripsi", &T::deskripsi),
                            wire::field("tahunBerdiri", &T::tahunBerdiri),
                            wire::field("warnaDasar", &T::warnaDasar),
                            wire::field("email", &T::email), wire::field("namaPIC", &T::namaPIC),
                            wire::field("contactPersonPIC", &T::contactPersonPIC),
                            wire::field("nomorIndukSekolah", &T::nomorIndukSekolah),
                            wire::field("isAktif", &T::isAktif));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

struct User {
    std::optional<QString> id;
    std::optional<wire::WireDateTime> createdAt;
    std::optional<wire::WireDateTime> updatedAt;
    std::optional<QString> username;
    std::optional<wire::WireDateTime> passwordUpdatedAt;
    std::optional<QString> email;
    std::optional<QString> nama;
    std::optional<QString> jenisKelamin;
    std::optional<QString> noTelepon;
    wire::Json urlFotoProfil;
    std::optional<QString> tokenForgotPassword;
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt;
    std::optional<QString> token;
    std::optional<Role> role;
    std::optional<Perpustakaan> perpustakaan;
    wire::Json penerbit;
    std::optional<bool> isAktif;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &User::id), wire::field("createdAt", &User::createdAt),
            wire::field("updatedAt", &User::updatedAt), wire::field("username", &User::username),
            wire::field("passwordUpdatedAt", &User::passwordUpdatedAt),
            wire::field("email", &User::email), wire::field("nama", &User::nama),
            wire::field("jenisKelamin", &User::jenisKelamin),
            wire::field("noTelepon", &User::noTelepon),
            wire::field("urlFotoProfil", &User::urlFotoProfil),
            wire::field("tokenForgotPassword", &User::tokenForgotPassword),
            wire::field("tokenForgotPasswordExpiredAt", &User::tokenForgotPasswordExpiredAt),
            wire::field("token", &User::token), wire::field("role", &User::role),
            wire::field("perpustakaan", &User::perpustakaan),
            wire::field("penerbit", &User::penerbit), wire::field("isAktif", &User::isAktif));
    }
    friend bool operator==(const User&, const User&) = default;
};

struct AuthValidate {
    std::optional<User> user;
    std::optional<Versions> version;

    static auto wireFields() {
        return wire::fields(wire::field("user", &AuthValidate::user),
                            wire::field("version", &AuthValidate::version));
    }
    friend bool operator==(const AuthValidate&, const AuthValidate&) = default;

    // An update is due when the service names a newer macOS release than the local one (an
    // absent local code counts as 0); without a served code no update is due.
    bool perluUpdate(const Version& lokal) const {
        if (!version || !version->macos || !version->macos->versionCode)
            return false;
        return *version->macos->versionCode > lokal.versionCode.value_or(0);
    }
};

} // namespace model_auth_validate

using model_auth_validate::AuthValidate;
using model_auth_validate::Version;
using model_auth_validate::Versions;

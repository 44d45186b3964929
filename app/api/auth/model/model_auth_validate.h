#pragma once

// Result of the start-up validation: the account behind the bearer and the newest release per
// platform. Version is also the type of the application's own compiled-in version.

#include "api/json/wire_fields.h"
#include "api/records/member_records.h"

namespace model_auth_validate {

using member_records::Role;

struct Version {
    // Publication time, kept as the text it came as (not a date-time).
    std::optional<QString> updatedAt;
    // A higher code is a newer release.
    std::optional<qint64> versionCode;
    std::optional<QString> versionName;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Version, updatedAt, versionCode, versionName));
    }
    friend bool operator==(const Version&, const Version&) = default;
};

struct Versions {
    std::optional<Version> android;
    std::optional<Version> iOS;
    std::optional<Version> macos;
    std::optional<Version> windows;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Versions, android, iOS, macos, windows));
    }
    friend bool operator==(const Versions&, const Versions&) = default;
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
        return wire::fields(WIRE_KEYS(Perpustakaan, id, createdAt, updatedAt, nama, kode, noTelepon,
                                      deskripsi, tahunBerdiri, warnaDasar, email, namaPIC,
                                      contactPersonPIC, nomorIndukSekolah, isAktif));
    }
    friend bool operator==(const Perpustakaan&, const Perpustakaan&) = default;
};

using User = member_records::UserWith<Perpustakaan>;

struct AuthValidate {
    std::optional<User> user;
    std::optional<Versions> version;

    static auto wireFields() { return wire::fields(WIRE_KEYS(AuthValidate, user, version)); }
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

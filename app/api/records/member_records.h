#pragma once

#include "api/json/wire_fields.h"

#include <QString>

#include <optional>

// Records of the member that several answers carry in the same form.
namespace member_records {

// The account's role by name (members have "Anggota").
struct Role {
    std::optional<QString> nama{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(Role, nama)); }
    friend bool operator==(const Role&, const Role&) = default;
};

// The member's account with his role and library. Library is the library record of the answer
// (the start-up validation and the rental history declare theirs with other keys).
template <class Library> struct UserWith {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> username{};
    std::optional<wire::WireDateTime> passwordUpdatedAt{};
    std::optional<QString> email{};
    std::optional<QString> nama{};
    std::optional<QString> jenisKelamin{};
    std::optional<QString> noTelepon{};
    wire::Json urlFotoProfil{};
    std::optional<QString> tokenForgotPassword{};
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt{};
    std::optional<QString> token{};
    std::optional<Role> role{};
    std::optional<Library> perpustakaan{};
    wire::Json penerbit{};
    std::optional<bool> isAktif{};

    static auto wireFields() {
        return wire::fields(
            WIRE_KEYS(UserWith, id, createdAt, updatedAt, username, passwordUpdatedAt, email, nama,
                      jenisKelamin, noTelepon, urlFotoProfil, tokenForgotPassword,
                      tokenForgotPasswordExpiredAt, token, role, perpustakaan, penerbit, isAktif));
    }
    friend bool operator==(const UserWith&, const UserWith&) = default;
};

// The library an account belongs to, as the sign-in and the password change answer it. The
// year of foundation is TahunBerdiri: any value after sign-in, an integer after a password change.
template <class TahunBerdiri> struct AkunPerpustakaanWith {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<QString> nama{};
    std::optional<QString> kode{};
    std::optional<QString> noTelepon{};
    std::optional<QString> deskripsi{};
    TahunBerdiri tahunBerdiri{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(AkunPerpustakaanWith, id, createdAt, updatedAt, nama, kode,
                                      noTelepon, deskripsi, tahunBerdiri));
    }
    friend bool operator==(const AkunPerpustakaanWith&, const AkunPerpustakaanWith&) = default;
};

} // namespace member_records

/*
 * Groups a review with the account and the book it belongs to, as one record for both reading and
 * sending a review. User and Buku are nested optionals, so an answer may lack either one and still
 * leave the rest usable.
 */
#pragma once

// The member's review of a book, which earns reading points.

#include "api/json/wire_fields.h"
#include "api/poin-membaca/model/poin_book_record.h"

namespace model_resensi_poin_membaca {

using poin_book_record::Buku;

// A narrower account than member_records::UserWith: it has no role, library, publisher or creation
// and update times.
struct User {
    std::optional<QString> id;
    std::optional<QString> username;
    std::optional<wire::WireDateTime> passwordUpdatedAt;
    std::optional<QString> email;
    std::optional<QString> nama;
    std::optional<QString> jenisKelamin;
    std::optional<QString> noTelepon;
    // Kept as raw JSON, so the value's form is not fixed to text.
    wire::Json urlFotoProfil;
    std::optional<QString> tokenForgotPassword;
    std::optional<wire::WireDateTime> tokenForgotPasswordExpiredAt;
    std::optional<QString> token;
    std::optional<bool> isAktif;

    // A new member has to be named here as well, or the comparison would cover it while the JSON
    // mapping would not.
    static auto wireFields() {
        return wire::fields(WIRE_KEYS(User, id, username, passwordUpdatedAt, email, nama,
                                      jenisKelamin, noTelepon, urlFotoProfil, tokenForgotPassword,
                                      tokenForgotPasswordExpiredAt, token, isAktif));
    }
    friend bool operator==(const User&, const User&) = default;
};

struct ResensiPoinMembaca {
    std::optional<User> user;
    std::optional<Buku> buku;
    // The review; the dialogs expect text but any value is kept.
    wire::Json resensi;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(ResensiPoinMembaca, user, buku, resensi));
    }
    friend bool operator==(const ResensiPoinMembaca&, const ResensiPoinMembaca&) = default;
};

} // namespace model_resensi_poin_membaca

using model_resensi_poin_membaca::ResensiPoinMembaca;

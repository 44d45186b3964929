/*
 * Describes the answer to a voucher redemption: one flat member record with the role nested in it.
 * Unlike model_pinjam::User it has no timestamps, phone number, library or active flag.
 */
#pragma once

#include "api/json/wire_fields.h"
#include "api/records/member_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_redeem {

using member_records::Role;

// The member's record as the service returns it after a voucher redemption.
struct Redeem {
    std::optional<QString> id{};
    std::optional<QString> username{};
    // Raw JSON, so a reader must check its kind before using it as a date.
    wire::Json passwordUpdatedAt{};
    std::optional<QString> email{};
    std::optional<QString> nama{};
    std::optional<QString> jenisKelamin{};
    wire::Json urlFotoProfil{};
    wire::Json tokenForgotPassword{};
    wire::Json tokenForgotPasswordExpiredAt{};
    // A whole number here; nullopt means that no value was given, which is not the same as 0.
    std::optional<qint64> token{};
    std::optional<Role> role{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Redeem, id, username, passwordUpdatedAt, email, nama,
                                      jenisKelamin, urlFotoProfil, tokenForgotPassword,
                                      tokenForgotPasswordExpiredAt, token, role));
    }
    friend bool operator==(const Redeem&, const Redeem&) = default;
};

} // namespace model_redeem

using model_redeem::Redeem;

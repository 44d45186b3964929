#pragma once

#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_redeem {

struct Role {
    std::optional<QString> nama{};

    static auto wireFields() { return wire::fields(wire::field("nama", &Role::nama)); }
    friend bool operator==(const Role&, const Role&) = default;
};

// The member's record as the service returns it after a voucher redemption.
struct Redeem {
    std::optional<QString> id{};
    std::optional<QString> username{};
    wire::Json passwordUpdatedAt{};
    std::optional<QString> email{};
    std::optional<QString> nama{};
    std::optional<QString> jenisKelamin{};
    wire::Json urlFotoProfil{};
    wire::Json tokenForgotPassword{};
    wire::Json tokenForgotPasswordExpiredAt{};
    std::optional<qint64> token{};
    std::optional<Role> role{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Redeem::id), wire::field("username", &Redeem::username),
            wire::field("passwordUpdatedAt", &Redeem::passwordUpdatedAt),
            wire::field("email", &Redeem::email), wire::field("nama", &Redeem::nama),
            wire::field("jenisKelamin", &Redeem::jenisKelamin),
            wire::field("urlFotoProfil", &Redeem::urlFotoProfil),
            wire::field("tokenForgotPassword", &Redeem::tokenForgotPassword),
            wire::field("tokenForgotPasswordExpiredAt", &Redeem::tokenForgotPasswordExpiredAt),
            wire::field("token", &Redeem::token), wire::field("role", &Redeem::role));
    }
    friend bool operator==(const Redeem&, const Redeem&) = default;
};

} // namespace model_redeem

using model_redeem::Redeem;

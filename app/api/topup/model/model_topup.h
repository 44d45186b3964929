#pragma once

#include "api/coerce/to_num.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_topup {

// A top-up order; "expiresAt" of the answer is not kept.
// Read only: no request carries it.
struct Topup {
    std::optional<QString> id{};
    std::optional<QString> status{};
    std::optional<QString> metode{};
    std::optional<QString> bankCode{};
    std::optional<QString> vaNumber{};
    std::optional<QString> qrString{};
    std::optional<qint64> harga{};
    std::optional<double> jumlahToken{};

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Topup::id), wire::field("status", &Topup::status),
            wire::field("metode", &Topup::metode), wire::field("bankCode", &Topup::bankCode),
            wire::field("vaNumber", &Topup::vaNumber), wire::field("qrString", &Topup::qrString),
            wire::field("harga", &Topup::harga, coerce::toNumWholeRule),
            wire::field("jumlahToken", &Topup::jumlahToken, coerce::toNumRule));
    }
    friend bool operator==(const Topup&, const Topup&) = default;
};

} // namespace model_topup

using model_topup::Topup;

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
        return wire::fields(WIRE_KEYS(Topup, id, status, metode, bankCode, vaNumber, qrString),
                            WIRE_FIELD(Topup, harga, coerce::toNumWholeRule),
                            WIRE_FIELD(Topup, jumlahToken, coerce::toNumRule));
    }
    friend bool operator==(const Topup&, const Topup&) = default;
};

} // namespace model_topup

using model_topup::Topup;

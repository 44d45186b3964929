#pragma once

#include "api/json/wire_fields.h"

#include <QString>

#include <optional>

namespace velmora {

// One entry of the voucher-sources sheet as the view shows it.
struct SumberVoucher {
    std::optional<QString> judul{};
    std::optional<QString> link{};
    std::optional<QString> ikonUrl{};

    static auto wireFields() {
        return wire::fields(wire::field("judul", &SumberVoucher::judul),
                            wire::field("link", &SumberVoucher::link),
                            wire::field("ikonUrl", &SumberVoucher::ikonUrl));
    }
    friend bool operator==(const SumberVoucher&, const SumberVoucher&) = default;
};

} // namespace velmora

/*
 * Holds the display texts of one package card and lists them by name for the record list model.
 */
#pragma once

#include "api/json/wire_fields.h"

#include <QString>

#include <optional>

namespace velmora {

// One token package card as the view shows it.
struct PaketKartu {
    std::optional<QString> token{};
    std::optional<QString> berlaku{};
    std::optional<QString> harga{};

    // These names are separate strings, so renaming a member does not rename its field.
    static auto wireFields() {
        return wire::fields(wire::field("token", &PaketKartu::token),
                            wire::field("berlaku", &PaketKartu::berlaku),
                            wire::field("harga", &PaketKartu::harga));
    }
    friend bool operator==(const PaketKartu&, const PaketKartu&) = default;
};

} // namespace velmora

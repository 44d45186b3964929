#pragma once

// A non-partner campus's interest, as the service stored it.

#include "api/json/wire_fields.h"

namespace model_peminat {

struct Peminat {
    std::optional<QString> id;
    std::optional<QString> nama;
    std::optional<QString> email;
    std::optional<QString> noWhatsapp;
    std::optional<QString> asalKampus;
    std::optional<QString> prodi;

    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Peminat::id), wire::field("nama", &Peminat::nama),
            wire::field("email", &Peminat::email), wire::field("noWhatsapp", &Peminat::noWhatsapp),
            wire::field("asalKampus", &Peminat::asalKampus), wire::field("prodi", &Peminat::prodi));
    }
    friend bool operator==(const Peminat&, const Peminat&) = default;
};

} // namespace model_peminat

using model_peminat::Peminat;

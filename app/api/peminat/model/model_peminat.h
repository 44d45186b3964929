/*
 * Holds one record of six optional texts, with wireFields naming the members for the JSON mapping
 * and a defaulted comparison over all of them. An absent text and an empty one compare as
 * different.
 */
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
        return wire::fields(WIRE_KEYS(Peminat, id, nama, email, noWhatsapp, asalKampus, prodi));
    }
    friend bool operator==(const Peminat&, const Peminat&) = default;
};

} // namespace model_peminat

using model_peminat::Peminat;

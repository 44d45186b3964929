#pragma once

#include "api/hak-akses/model/access_records.h"

namespace model_set_default_access_right {

using access_records::Perpustakaan;
using access_records::Profil;
using access_records::Role;
using access_records::User;

// The access right the service chose as the member's default.
struct ModelSetDefaultAccessRight {
    std::optional<QString> id{};
    std::optional<User> user{};
    std::optional<Perpustakaan> perpustakaan{};
    std::optional<bool> hakAkses{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &ModelSetDefaultAccessRight::id),
                            wire::field("user", &ModelSetDefaultAccessRight::user),
                            wire::field("perpustakaan", &ModelSetDefaultAccessRight::perpustakaan),
                            wire::field("hakAkses", &ModelSetDefaultAccessRight::hakAkses));
    }
    friend bool operator==(const ModelSetDefaultAccessRight&,
                           const ModelSetDefaultAccessRight&) = default;
};

} // namespace model_set_default_access_right

using model_set_default_access_right::ModelSetDefaultAccessRight;

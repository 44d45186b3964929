#pragma once

#include "api/hak-akses/model/access_records.h"

namespace model_check_access {

using access_records::Perpustakaan;
using access_records::Profil;
using access_records::Role;
using access_records::User;

// The member's access right to one library.
struct ModelCheckAccess {
    std::optional<QString> id{};
    std::optional<User> user{};
    std::optional<Perpustakaan> perpustakaan{};
    std::optional<bool> hakAkses{};

    static auto wireFields() {
        return wire::fields(wire::field("id", &ModelCheckAccess::id),
                            wire::field("user", &ModelCheckAccess::user),
                            wire::field("perpustakaan", &ModelCheckAccess::perpustakaan),
                            wire::field("hakAkses", &ModelCheckAccess::hakAkses));
    }
    friend bool operator==(const ModelCheckAccess&, const ModelCheckAccess&) = default;
};

} // namespace model_check_access

using model_check_access::ModelCheckAccess;

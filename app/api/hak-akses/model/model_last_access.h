/*
 * Carries a member record beside a bare library id, read and written through one field table.
 */
#pragma once

#include "api/hak-akses/model/access_records.h"

namespace model_last_access {

using access_records::Profil;
using access_records::Role;
using access_records::User;

// The library the member accessed last.
struct ModelLastAccess {
    std::optional<QString> id{};
    std::optional<User> user{};
    // Must be a JSON text: a number here makes the whole answer unreadable.
    std::optional<QString> perpustakaanId{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(ModelLastAccess, id, user, perpustakaanId));
    }
    friend bool operator==(const ModelLastAccess&, const ModelLastAccess&) = default;
};

} // namespace model_last_access

using model_last_access::ModelLastAccess;

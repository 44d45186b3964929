/*
 * Pairs one member record with a list of access rights, both read and written through one field
 * table.
 */
#pragma once

#include "api/hak-akses/model/access_records.h"

namespace model_all_access {

using access_records::Access;
using access_records::Perpustakaan;
using access_records::Profil;
using access_records::Role;
using access_records::User;

// The member and his access rights to libraries.
struct ModelAllAccess {
    std::optional<User> user{};
    // A missing key, null and [] all read as an empty list.
    QList<Access> listAccess{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(ModelAllAccess, user, listAccess)); }
    friend bool operator==(const ModelAllAccess&, const ModelAllAccess&) = default;
};

} // namespace model_all_access

using model_all_access::Access;
using model_all_access::ModelAllAccess;

#pragma once

#include "api/hak-akses/model/access_records.h"

namespace model_set_default_access_right {

using access_records::Perpustakaan;
using access_records::Profil;
using access_records::Role;
using access_records::User;

// The access right the service chose as the member's default.
using ModelSetDefaultAccessRight = access_records::UserAccess;

} // namespace model_set_default_access_right

using model_set_default_access_right::ModelSetDefaultAccessRight;

#pragma once

#include "api/hak-akses/model/access_records.h"

namespace model_check_access {

using access_records::Perpustakaan;
using access_records::Profil;
using access_records::Role;
using access_records::User;

// The member's access right to one library.
using ModelCheckAccess = access_records::UserAccess;

} // namespace model_check_access

using model_check_access::ModelCheckAccess;

#pragma once

#include "api/api_client.h"
#include "api/auth/model/model_auth_profile.h"

// The profile changes to send; only the given ones go into the body (an empty text is given).
struct UpdateProfileInput {
    std::optional<QString> nama;
    std::optional<QString> noTelepon;
    // "Laki-Laki" or "Perempuan".
    std::optional<QString> jenisKelamin;
    // The academic-profile map of the form.
    std::optional<wire::Json> profil;
    // Ids of the catalogue categories chosen as reading interests.
    std::optional<QList<QString>> kategoriMinat;
};

// Updates the profile: PATCH "/auth/update-your-profile" with the given of "nama", "noTelepon",
// "jenisKelamin", "profil", "kategoriMinat", in that order.
VELMORA_APP_EXPORT QCoro::Task<APIResponse<AuthProfile>>
updateYourProfile(UpdateProfileInput input);

/*
 * Reads the profile through the shared client, with the answer typed as AuthProfile.
 */
#include "api/auth/data/auth_profile.h"

QCoro::Task<APIResponse<AuthProfile>> authProfile() {
    APIParam<AuthProfile> param;
    param.path = QStringLiteral("/auth/profile");
    return apiClient().get(std::move(param));
}

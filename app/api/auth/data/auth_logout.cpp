/*
 * Sends the sign-out through the shared client and returns the client's task directly.
 */
#include "api/auth/data/auth_logout.h"

QCoro::Task<APIResponse<wire::Json>> logout() {
    APIParam<wire::Json> param;
    param.path = QStringLiteral("/auth/logout");
    return apiClient().post(std::move(param));
}

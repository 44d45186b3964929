/*
 * Posts the start-up validation as a public call and passes the caller's cancel token on to the
 * client.
 */
#include "api/auth/data/auth_validate.h"

QCoro::Task<APIResponse<AuthValidate>> authValidate(std::optional<CancelToken> cancel) {
    APIParam<AuthValidate> param;
    param.path = QStringLiteral("/auth/validate");
    param.publicCall = true;
    return apiClient().post(std::move(param), std::move(cancel));
}

#include "api/auth/data/auth_validate.h"

QCoro::Task<APIResponse<AuthValidate>> authValidate() {
    APIParam<AuthValidate> param;
    param.path = QStringLiteral("/auth/validate");
    return apiClient().post(std::move(param));
}

/*
 * Fills the request and returns the client's task directly. publicCall keeps its default of false,
 * so the call needs a signed-in member's token.
 */
#include "api/auth/data/auth_change_password.h"

QCoro::Task<APIResponse<AuthChangePassword>> changePassword(QString currentPassword,
                                                            QString newPassword) {
    APIParam<AuthChangePassword> param;
    param.path = QStringLiteral("/auth/change-password");
    param.data = wire::Json{{"currentPassword", currentPassword.toStdString()},
                            {"newPassword", newPassword.toStdString()}};
    return apiClient().patch(std::move(param));
}

/*
 * Posts the address as a public call, because a member who cannot sign in has no token to send.
 */
#include "api/auth/data/auth_forgot_password.h"

QCoro::Task<APIResponse<AuthForgot>> forgotPassword(QString email) {
    APIParam<AuthForgot> param;
    param.path = QStringLiteral("/auth/forgot-password");
    param.publicCall = true;
    param.data = wire::Json{{"email", email.toStdString()}};
    return apiClient().post(std::move(param));
}

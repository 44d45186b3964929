/*
 * Posts the credentials as a public call, since no token is stored before the first sign-in. An
 * empty library id is still sent, as an empty text under its key.
 */
#include "api/auth/data/auth_login.h"

QCoro::Task<APIResponse<AuthLogin>> login(QString idPerpustakaan, QString password,
                                          QString username) {
    APIParam<AuthLogin> param;
    param.path = QStringLiteral("/auth/login");
    param.publicCall = true;
    param.data = wire::Json{{"username", username.toStdString()},
                            {"password", password.toStdString()},
                            {"idPerpustakaan", idPerpustakaan.toStdString()}};
    return apiClient().post(std::move(param));
}

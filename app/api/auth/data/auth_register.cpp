#include "api/auth/data/auth_register.h"

QCoro::Task<APIResponse<AuthRegister>> authRegister(RegisterInput input) {
    wire::Json body{{"username", input.username.toStdString()},
                    {"email", input.email.toStdString()},
                    {"password", input.password.toStdString()},
                    {"nama", input.nama.toStdString()},
                    {"kodePerpustakaan", input.kodePerpustakaan.toStdString()}};
    if (!input.noTelepon.isEmpty())
        body["noTelepon"] = input.noTelepon.toStdString();
    if (input.profil)
        body["profil"] = *input.profil;
    APIParam<AuthRegister> param;
    param.path = QStringLiteral("/auth/register");
    param.data = std::move(body);
    return apiClient().post(std::move(param));
}

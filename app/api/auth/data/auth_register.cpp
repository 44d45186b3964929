/*
 * Builds the registration body from the form's values and posts it as a public call.
 */
#include "api/auth/data/auth_register.h"

QCoro::Task<APIResponse<AuthRegister>>
registerAccount(QString email, QString kodePerpustakaan, QString nama, QString noTelepon,
                QString password, std::optional<wire::Json> profil, QString username) {
    // Becomes a JSON object because every inner list is a pair that starts with a text.
    wire::Json body{{"username", username.toStdString()},
                    {"email", email.toStdString()},
                    {"password", password.toStdString()},
                    {"nama", nama.toStdString()},
                    {"kodePerpustakaan", kodePerpustakaan.toStdString()}};
    if (!noTelepon.isEmpty())
        body["noTelepon"] = noTelepon.toStdString();
    // Only the optional is tested, so a given profil that holds a JSON null is still sent as null.
    if (profil)
        body["profil"] = std::move(*profil);
    APIParam<AuthRegister> param;
    param.path = QStringLiteral("/auth/register");
    param.publicCall = true;
    param.data = std::move(body);
    return apiClient().post(std::move(param));
}

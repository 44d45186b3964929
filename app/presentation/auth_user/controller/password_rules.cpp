/*
 * Turns the shared password check's optional message into plain text for QML.
 */
#include "presentation/auth_user/controller/password_rules.h"

#include "shared/sign_in/auth_form_rules.h"

namespace velmora {

QString PasswordRules::pesan(const QString& password) {
    return validasiPasswordBaru(password).value_or(QString());
}

} // namespace velmora

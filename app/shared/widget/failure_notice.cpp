/*
 * Picks the text of a failed call's notice, trying the connection case before the error's own
 * message.
 */
#include "shared/widget/failure_notice.h"

#include "utils/notices.h"

namespace velmora {

QString failureMessage(const std::optional<APIError>& error, const QString& fallback) {
    if (!error)
        return fallback;
    // An error holding another alternative than JSON gets the fallback.
    if (const auto* body = std::get_if<wire::Json>(&*error)) {
        if (body->is_object()) {
            const auto it = body->find("message");
            // The type is tested first because get would throw on a number or null.
            if (it != body->end() && it->is_string())
                return QString::fromStdString(it->get<std::string>());
        }
    }
    return fallback;
}

void showFailure(const std::optional<APIError>& error, std::optional<int> statusCode) {
    if (isConnectionError(error)) {
        showSnackbarGagal(noAnswerText(error, QStringLiteral("Terjadi kesalahan koneksi")));
        return;
    }
    // A missing status code shows as "Error 0".
    showSnackbarGagal(failureMessage(error, QStringLiteral("Terjadi kesalahan")),
                      QStringLiteral("Error %1").arg(statusCode.value_or(0)));
}

} // namespace velmora

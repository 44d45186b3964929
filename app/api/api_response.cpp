/*
 * Turns the error of a call into text for the screen and builds the client's own error bodies.
 * Those bodies carry their text under "message", the same key errorMessage reads from a service
 * answer, so both kinds are shown the same way.
 */
#include "api/api_response.h"

#include <QStringList>

wire::Json readFailureBody() {
    return wire::Json{{"message", kReadFailureMessage}};
}

wire::Json localWriteFailureBody() {
    return wire::Json{{"message", kLocalWriteFailureMessage}};
}

bool isConnectionError(const std::optional<APIError>& error) {
    // Both ResponseStatus values count, so callers that treat a refused certificate differently
    // must test isCertificateError first.
    return error && std::holds_alternative<ResponseStatus>(*error);
}

bool isCertificateError(const std::optional<APIError>& error) {
    return error && std::holds_alternative<ResponseStatus>(*error) &&
           std::get<ResponseStatus>(*error) == ResponseStatus::certificateError;
}

QString noAnswerText(const std::optional<APIError>& error, const QString& offlineText) {
    return isCertificateError(error) ? QString::fromUtf8(kCertificateMessage) : offlineText;
}

QString errorMessage(const std::optional<APIError>& error, const QString& listSeparator) {
    // Tested first because the check below would turn this marker into the read-failure text.
    if (isCertificateError(error))
        return QString::fromUtf8(kCertificateMessage);
    const QString fallback = QString::fromUtf8(kReadFailureMessage);
    if (!error || !std::holds_alternative<wire::Json>(*error))
        return fallback;
    const wire::Json& body = std::get<wire::Json>(*error);
    if (!body.is_object())
        return fallback;
    const auto it = body.find("message");
    if (it == body.end())
        return fallback;
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    // Entries that are not texts are shown as JSON: ["a", 5] with the separator ", " gives "a, 5".
    // An empty list gives an empty text, not the fallback.
    if (it->is_array()) {
        QStringList parts;
        for (const auto& entry : *it)
            parts.append(entry.is_string() ? QString::fromStdString(entry.get<std::string>())
                                           : QString::fromStdString(entry.dump()));
        return parts.join(listSeparator);
    }
    return fallback;
}

#pragma once

// Checks of what the catalogue, collection and token routes receive: a request that breaks them
// gets a 400 answer saying what came, so tests see a wrong request as a refusal.

#include "fake_http.h"

#include <QStringList>

#include <optional>

namespace fake_request_checks {

using Refusal = std::optional<FakeResponse>;

inline Refusal refuse(const QString& message) {
    return FakeResponse::error(400, message);
}

// Every query key must be one of `allowed`, each at most once.
inline Refusal queryKeys(const FakeRequest& request, const QStringList& allowed) {
    QStringList seen;
    for (const auto& [key, value] : request.query) {
        if (!allowed.contains(key) || seen.contains(key))
            return refuse(QStringLiteral("Parameter tidak dikenal: %1").arg(key));
        seen << key;
    }
    return std::nullopt;
}

inline QStringList bodyKeys(const wire::Json& body) {
    QStringList keys;
    if (body.is_object())
        for (auto it = body.begin(); it != body.end(); ++it)
            keys << QString::fromStdString(it.key());
    return keys;
}

// A JSON object body whose keys are exactly `keys`, in this order.
inline Refusal bodyKeysExactly(const FakeRequest& request, const QStringList& keys) {
    const wire::Json body = request.json();
    if (!request.header("content-type").startsWith("application/json") || !body.is_object() ||
        bodyKeys(body) != keys)
        return refuse(QStringLiteral("Isian tidak sesuai: %1").arg(bodyKeys(body).join(u',')));
    return std::nullopt;
}

// A call without a body carries neither bytes nor a content type.
inline Refusal noBody(const FakeRequest& request) {
    if (request.body.isEmpty() && !request.hasHeader("content-type"))
        return std::nullopt;
    return refuse(QStringLiteral("Permintaan ini tidak membawa isi"));
}

inline std::optional<QString> text(const wire::Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace fake_request_checks

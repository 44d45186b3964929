#pragma once

// Checks of what the catalogue, collection and token routes receive, beside the body checks of
// fake_body_checks.h: a request that breaks them gets a 400 answer saying what came, so tests see
// a wrong request as a refusal.

#include "fake_body_checks.h"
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
    return fake_checks::keysOf(body);
}

// A JSON object body whose keys are exactly `keys`, in this order.
inline Refusal bodyKeysExactly(const FakeRequest& request, const QStringList& keys) {
    return fake_checks::keysInOrder(request, keys);
}

using fake_checks::noBody;

inline std::optional<QString> text(const wire::Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace fake_request_checks

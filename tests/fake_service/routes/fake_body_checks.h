#pragma once

// What the fake service demands of request bodies, so that tests see a wrong body as a refusal
// and the request log shows exactly what was sent.

#include "fake_http.h"

#include <QStringList>

#include <optional>

namespace fake_checks {

inline QStringList keysOf(const wire::Json& object) {
    QStringList keys;
    if (object.is_object()) {
        for (auto it = object.begin(); it != object.end(); ++it)
            keys << QString::fromStdString(it.key());
    }
    return keys;
}

// The body must be a JSON object whose keys are `required`, in order, followed by an ordered
// selection of `optional`; nullopt when it is, else a 400 answer saying what came.
inline std::optional<FakeResponse> keysInOrder(const FakeRequest& request,
                                               const QStringList& required,
                                               const QStringList& optional = {}) {
    const wire::Json body = request.json();
    const QStringList keys = keysOf(body);
    bool ok = body.is_object() && request.header("content-type").startsWith("application/json") &&
              keys.mid(0, required.size()) == required;
    qsizetype next = 0;
    for (qsizetype i = required.size(); ok && i < keys.size(); ++i) {
        next = optional.indexOf(keys[i], next);
        ok = next >= 0;
        ++next;
    }
    if (ok)
        return std::nullopt;
    return FakeResponse::error(400, QStringLiteral("Isian tidak sesuai: %1").arg(keys.join(',')));
}

// The named keys of the body must hold texts.
inline std::optional<FakeResponse> texts(const FakeRequest& request, const QStringList& keys) {
    const wire::Json body = request.json();
    for (const QString& key : keys) {
        const auto it = body.find(key.toStdString());
        if (it != body.end() && !it->is_string())
            return FakeResponse::error(400, QStringLiteral("%1 harus berupa teks").arg(key));
    }
    return std::nullopt;
}

// A call without a body carries neither bytes nor a content type.
inline std::optional<FakeResponse> noBody(const FakeRequest& request) {
    if (request.body.isEmpty() && !request.hasHeader("content-type"))
        return std::nullopt;
    return FakeResponse::error(400, QStringLiteral("Permintaan ini tidak membawa isi"));
}

inline QString text(const wire::Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                 : QString();
}

} // namespace fake_checks

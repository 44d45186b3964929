#pragma once

#include "api/api_response.h"

#include <QStringList>

#include <optional>

namespace velmora {

// The service's "message" of an error body when it is a text, or its entries joined by
// `listSeparator` when it is a list (and a separator is given); nothing otherwise, so each screen
// can put its own fallback in place.
inline std::optional<QString> pesanGalat(const std::optional<APIError>& error,
                                         const std::optional<QString>& listSeparator = {}) {
    if (!error || !std::holds_alternative<wire::Json>(*error))
        return std::nullopt;
    const wire::Json& body = std::get<wire::Json>(*error);
    if (!body.is_object())
        return std::nullopt;
    const auto it = body.find("message");
    if (it == body.end())
        return std::nullopt;
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    if (it->is_array() && listSeparator) {
        QStringList parts;
        for (const auto& entry : *it)
            parts.append(entry.is_string() ? QString::fromStdString(entry.get<std::string>())
                                           : QString::fromStdString(entry.dump()));
        return parts.join(*listSeparator);
    }
    return std::nullopt;
}

} // namespace velmora

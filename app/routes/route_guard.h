#pragma once

#include "velmora_app.h"

#include <QString>

#include <optional>

namespace velmora {

// Asked before a route's binding and page: a route name to open instead, or nothing.
class VELMORA_APP_EXPORT RouteGuard {
public:
    virtual ~RouteGuard() = default;
    virtual std::optional<QString> redirect(const QString& route) = 0;
};

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include "routes/route_guard.h"

#include <functional>

namespace velmora {

// Guard of the token-purchase routes: where the platform may not sell tokens, they open "/token".
class VELMORA_APP_EXPORT TokenPurchaseGuard final : public RouteGuard {
public:
    using Test = std::function<bool()>;

    explicit TokenPurchaseGuard(
        Test isPurchaseAllowed = &TokenPurchaseGuard::platformAllowsPurchase)
        : m_isPurchaseAllowed(std::move(isPurchaseAllowed)) {}

    // Every desktop build of this application may sell tokens.
    static bool platformAllowsPurchase() { return true; }

    std::optional<QString> redirect(const QString& route) override {
        Q_UNUSED(route)
        if (m_isPurchaseAllowed())
            return std::nullopt;
        return QStringLiteral("/token");
    }

private:
    Test m_isPurchaseAllowed;
};

} // namespace velmora

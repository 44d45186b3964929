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
        : isPurchaseAllowed_(std::move(isPurchaseAllowed)) {}

    // Every desktop build of this application may sell tokens.
    static bool platformAllowsPurchase() { return true; }

    std::optional<QString> redirect(const QString& route) override {
        Q_UNUSED(route)
        if (isPurchaseAllowed_())
            return std::nullopt;
        return QStringLiteral("/token");
    }

private:
    Test isPurchaseAllowed_;
};

} // namespace velmora

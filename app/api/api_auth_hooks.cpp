/*
 * Binds the API layer's sign-in hooks to the application's token storage and keeps one
 * process-wide handler for an expired session. The handler is looked up when a session expires,
 * not when the hooks are built, so it may be registered before or after them.
 */
#include "api/api_auth_hooks.h"

#include "services/auth_storage.h"

#include <QDebug>

namespace {
std::function<void()>& sessionExpiredHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void setSessionExpiredHandler(std::function<void()> handler) {
    sessionExpiredHandler() = std::move(handler);
}

ApiAuthHooks applicationAuthHooks() {
    ApiAuthHooks hooks;
    hooks.readTokens = []() -> QCoro::Task<StoredTokens> {
        const velmora::Tokens tokens = co_await velmora::getTokens();
        co_return StoredTokens{tokens.accessToken, tokens.refreshToken};
    };
    hooks.authGeneration = [] { return velmora::authGeneration(); };
    hooks.writeTokens = [](quint64 generation, std::optional<QString> access,
                           std::optional<QString> refresh) -> QCoro::Task<TokenWrite> {
        // False becomes Superseded, on which the interceptor leaves the session alone; an
        // exception passes through and counts as a failed renewal.
        const bool stored =
            co_await velmora::writeRenewedTokens(generation, std::move(access), std::move(refresh));
        co_return stored ? TokenWrite::Stored : TokenWrite::Superseded;
    };
    hooks.clearAuthStorage = [] { return velmora::clearAuthStorage(); };
    hooks.sessionExpired = [] {
        if (const auto& handler = sessionExpiredHandler())
            handler();
        else
            qDebug() << "Session expired; no handler registered";
    };
    return hooks;
}

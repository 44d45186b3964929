#include "api/api_auth_hooks.h"

#include "routes/navigator.h"
#include "services/auth_storage.h"

ApiAuthHooks applicationAuthHooks() {
    ApiAuthHooks hooks;
    hooks.readTokens = []() -> QCoro::Task<StoredTokens> {
        const velmora::Tokens tokens = co_await velmora::getTokens();
        co_return StoredTokens{tokens.accessToken, tokens.refreshToken};
    };
    hooks.authGeneration = [] { return velmora::authGeneration(); };
    hooks.writeTokens = [](quint64 generation, std::optional<QString> access,
                           std::optional<QString> refresh) {
        return velmora::writeRenewedTokens(generation, std::move(access), std::move(refresh));
    };
    hooks.clearAuthStorage = [] { return velmora::clearAuthStorage(); };
    hooks.currentRoute = [] { return velmora::Navigator::global().currentRoute(); };
    hooks.replaceStack = [](const QString& route) {
        velmora::Navigator::global().offAllNamed(route);
    };
    return hooks;
}

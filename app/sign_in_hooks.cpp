#include "sign_in_hooks.h"

#include "api/api_auth_hooks.h"
#include "routes/navigator.h"

namespace velmora {

const QStringList& signInRoutes() {
    static const QStringList routes = {
        QStringLiteral("/auth-library"), QStringLiteral("/auth-cari-kode"),
        QStringLiteral("/auth-user"), QStringLiteral("/auth-register"), QStringLiteral("/peminat")};
    return routes;
}

void installSignInHooks() {
    setSessionExpiredHandler([] {
        Navigator& navigator = Navigator::global();
        if (!signInRoutes().contains(navigator.currentRoute()))
            navigator.offAllNamed(QStringLiteral("/auth-library")); // not awaited
    });
}

} // namespace velmora

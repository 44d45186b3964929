#include "sign_in_hooks.h"

#include "api/api_client.h"
#include "routes/navigator.h"
#include "services/auth_storage.h"
#include "session/library_context.h"
#include "session/member_session.h"

#include <QPointer>

namespace velmora {

namespace {

QCoro::Task<StoredTokens> readStoredTokens() {
    const Tokens tokens = co_await getTokens();
    co_return StoredTokens{tokens.accessToken, tokens.refreshToken};
}

QCoro::Task<TokenWrite> writeRenewal(quint64 generation, std::optional<QString> access,
                                     std::optional<QString> refresh) {
    const bool stored =
        co_await writeRenewedTokens(generation, std::move(access), std::move(refresh));
    co_return stored ? TokenWrite::Stored : TokenWrite::Superseded;
}

void showLibrarySelection() {
    Navigator& navigator = Navigator::global();
    if (!signInRoutes().contains(navigator.currentRoute()))
        navigator.offAllNamed(QStringLiteral("/auth-library")); // not awaited
}

} // namespace

const QStringList& signInRoutes() {
    static const QStringList routes = {
        QStringLiteral("/auth-library"), QStringLiteral("/auth-cari-kode"),
        QStringLiteral("/auth-user"), QStringLiteral("/auth-register"), QStringLiteral("/peminat")};
    return routes;
}

ApiAuthHooks signInHooks() {
    ApiAuthHooks hooks;
    hooks.readTokens = readStoredTokens;
    hooks.authGeneration = authGeneration;
    hooks.writeTokens = writeRenewal;
    hooks.clearAuthStorage = clearAuthStorage;
    hooks.sessionExpired = showLibrarySelection;
    return hooks;
}

void forgetSessionOnSignInRoutes(LibraryContext& library, MemberSession& member) {
    Navigator& navigator = Navigator::global();
    QObject::connect(&navigator, &Navigator::currentRouteChanged, &library,
                     [&navigator, &library, member = QPointer<MemberSession>(&member)] {
                         if (!signInRoutes().contains(navigator.currentRoute()))
                             return;
                         library.clear();
                         if (member)
                             member->clear();
                     });
}

void installSignInHooks() {
    apiClient().setAuthHooks(signInHooks());
}

} // namespace velmora

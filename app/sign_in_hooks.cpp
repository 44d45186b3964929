/*
 * Ties the API client's authentication to the token storage, the navigator and the session
 * objects. signInHooks() bundles the functions the client calls to read, reload, write and clear
 * tokens and to report an expired session; installSignInHooks() hands them over. Separately,
 * forgetSessionOnSignInRoutes() empties the library and member state whenever navigation reaches a
 * sign-in route.
 */
#include "sign_in_hooks.h"

#include "api/api_client.h"
#include "routes/navigator.h"
#include "services/auth_storage.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "utils/notices.h"

#include <QPointer>

namespace velmora {

namespace {

QCoro::Task<StoredTokens> readStoredTokens() {
    const Tokens tokens = co_await getTokens();
    co_return StoredTokens{tokens.accessToken, tokens.refreshToken};
}

QCoro::Task<StoredTokens> reloadStoredTokens() {
    const Tokens tokens = co_await reloadTokens();
    co_return StoredTokens{tokens.accessToken, tokens.refreshToken};
}

QCoro::Task<TokenWrite> writeRenewal(quint64 generation, std::optional<QString> access,
                                     std::optional<QString> refresh) {
    const RenewalWrite written =
        co_await writeRenewedTokens(generation, std::move(access), std::move(refresh));
    switch (written) {
    case RenewalWrite::Superseded:
        co_return TokenWrite::Superseded;
    // Tokens that are held but not saved count as stored for the client; the member is only told
    // by a notice that the sign-in may not survive a restart.
    case RenewalWrite::HeldUnsaved:
        showSnackbarGagal(renewalUnsavedText());
        break;
    case RenewalWrite::Stored:
        break;
    }
    co_return TokenWrite::Stored;
}

void showLibrarySelection() {
    Navigator& navigator = Navigator::global();
    // Someone already on a sign-in route stays there, so an expiry reported during registration
    // does not throw them back to the library choice.
    if (!signInRoutes().contains(navigator.currentRoute()))
        navigator.offAllNamed(QStringLiteral("/auth-library")); // not awaited
}

} // namespace

const QString& renewalUnsavedText() {
    static const QString text =
        QStringLiteral("Data masuk belum tersimpan di penyimpanan aman sistem. Buka kunci keychain "
                       "agar Anda tetap masuk saat aplikasi dibuka kembali.");
    return text;
}

const QStringList& signInRoutes() {
    // Routes are compared as whole strings, so a new sign-in page must be listed here, or an
    // expired session leads away from it and arriving there keeps the old session.
    static const QStringList routes = {
        QStringLiteral("/auth-library"), QStringLiteral("/auth-cari-kode"),
        QStringLiteral("/auth-user"), QStringLiteral("/auth-register"), QStringLiteral("/peminat")};
    return routes;
}

ApiAuthHooks signInHooks() {
    ApiAuthHooks hooks;
    hooks.readTokens = readStoredTokens;
    hooks.reloadTokens = reloadStoredTokens;
    hooks.authGeneration = authGeneration;
    hooks.writeTokens = writeRenewal;
    hooks.clearAuthStorage = clearAuthStorage;
    hooks.sessionExpired = showLibrarySelection;
    return hooks;
}

void forgetSessionOnSignInRoutes(LibraryContext& library, MemberSession& member) {
    Navigator& navigator = Navigator::global();
    // The library is the connection's context, so the connection ends with it and the captured
    // reference stays valid; the member session may go earlier and is therefore guarded. Only
    // changes of route count, not the route current at the time of this call.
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

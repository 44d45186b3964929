#pragma once

#include "velmora_app.h"

#include "api/api_auth_hooks.h"

#include <QStringList>

namespace velmora {

class LibraryContext;
class MemberSession;

// The screens on which an expired session does not navigate: the member is signing in already.
VELMORA_APP_EXPORT const QStringList& signInRoutes();

// Told when renewed tokens could be kept only in memory: the keychain refused them, the session
// goes on, and a start before the next renewal would find the spent ones.
VELMORA_APP_EXPORT const QString& renewalUnsavedText();

// The API layer's hooks over the sign-in storage (services/auth_storage.h): tokens read from
// memory, renewals written through the ordered token chain; an expired session replaces the
// whole stack by the library selection unless a sign-in screen is shown.
VELMORA_APP_EXPORT ApiAuthHooks signInHooks();

// Forgets the member's profile and active library whenever a sign-in screen becomes the current
// route: after a sign-out, an account deletion or an expired session nothing of the last member
// stays for the next.
VELMORA_APP_EXPORT void forgetSessionOnSignInRoutes(LibraryContext& library, MemberSession& member);

// Hands signInHooks() to the process-wide client. Called once at start-up (and by tests that
// drive the client).
VELMORA_APP_EXPORT void installSignInHooks();

} // namespace velmora

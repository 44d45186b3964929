#pragma once

#include "velmora_app.h"

#include "api/api_auth_hooks.h"

#include <QStringList>

namespace velmora {

// The screens on which an expired session does not navigate: the member is signing in already.
VELMORA_APP_EXPORT const QStringList& signInRoutes();

// The API layer's hooks over the sign-in storage (services/auth_storage.h): tokens read from
// memory, renewals written through the ordered token chain; an expired session replaces the
// whole stack by the library selection unless a sign-in screen is shown.
VELMORA_APP_EXPORT ApiAuthHooks signInHooks();

// Hands signInHooks() to the process-wide client. Called once at start-up (and by tests that
// drive the client).
VELMORA_APP_EXPORT void installSignInHooks();

} // namespace velmora

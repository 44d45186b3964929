#pragma once

#include "velmora_app.h"

#include <QStringList>

namespace velmora {

// The screens on which an expired session does not navigate: the member is signing in already.
VELMORA_APP_EXPORT const QStringList& signInRoutes();

// Tells the API layer what an expired session does on screen: unless a sign-in screen is shown,
// the whole stack is replaced by the library selection. Called once at start-up.
VELMORA_APP_EXPORT void installSignInHooks();

} // namespace velmora

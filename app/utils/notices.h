#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// The application's notices, callable from any controller. Each starts at once and returns
// without waiting; the notice closes the one on screen first (see Notifier).
VELMORA_APP_EXPORT void showSnackbarSukses(const QString& message);
VELMORA_APP_EXPORT void showSnackbarGagal(const QString& message, const QString& title = {});
VELMORA_APP_EXPORT void showToast();

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <QString>

namespace velmora {

// Opens the address in the browser or the application that handles it; whether it was opened.
VELMORA_APP_EXPORT QCoro::Task<bool> launchUrl(QString address);

} // namespace velmora

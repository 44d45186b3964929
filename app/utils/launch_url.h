#pragma once

#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <QString>
#include <QUrl>

namespace velmora {

// Whether the address is an http or https link with a host: the only kind launchUrl opens.
VELMORA_APP_EXPORT bool isWebAddress(const QUrl& url);

// Opens an http or https address in the browser; whether it was opened. Any other address
// answers false and opens nothing.
VELMORA_APP_EXPORT QCoro::Task<bool> launchUrl(QString address);

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// The token balance as screens print it: the profile's text up to its first "." ("150.00" gives
// "150"); "0" when there is no text.
VELMORA_APP_EXPORT QString teksSaldoToken(const QString& token);

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// Lower-case hexadecimal SHA-256 of the text's UTF-8 bytes; passwords leave the client only so.
VELMORA_APP_EXPORT QString hashString(const QString& text);

} // namespace velmora

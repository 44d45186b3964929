#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// The application's own release, compiled in.
class VELMORA_APP_EXPORT AppInfo {
public:
    static int versionCode();
    static QString versionName();
};

} // namespace velmora

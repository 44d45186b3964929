#pragma once

#include "velmora_app.h"

#include <QString>

namespace velmora {

// The application's own release and the addresses it talks to, compiled in. Their values live in
// one generated source (app_info.cpp.in), so changing one rebuilds that object alone.
class VELMORA_APP_EXPORT AppInfo {
public:
    static int versionCode();
    static QString versionName();
    // Base of the service's REST API.
    static QString apiBaseUrl();
    // The service's web pages (privacy, terms, downloads).
    static QString webUrl();
    // Click-to-chat address of the support messaging service.
    static QString chatUrl();
    // Support contact number, international digits.
    static QString supportPhone();
};

} // namespace velmora

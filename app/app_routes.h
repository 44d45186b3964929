#pragma once

#include "velmora_app.h"

#include "routes/route_entry.h"

#include <QList>

namespace velmora {

// The application's 35 named routes. Each route's page and binding live in the folder of its
// screen under presentation/.
class VELMORA_APP_EXPORT AppRoutes {
public:
    static const QList<RouteEntry>& pages();
};

} // namespace velmora

#pragma once

#include "routes/route_entry.h"

#include <QList>

namespace velmora {

// The application's 35 named routes. Each route's page and binding live in the folder of its
// screen under presentation/.
class AppRoutes {
public:
    static const QList<RouteEntry>& pages();
};

} // namespace velmora

#pragma once

#include "routes/binding.h"
#include "routes/route_guard.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

namespace velmora {

// One named route: its page (a QML file), an optional binding and its guards. Pages open and
// close without transitions.
struct RouteEntry {
    QString name;
    QUrl page;
    std::shared_ptr<Binding> binding;
    QList<std::shared_ptr<RouteGuard>> guards;
};

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// WindowSize keeps a block of its own: it is the namespace moc and QML register.
namespace velmora { // NOLINT(modernize-concat-nested-namespaces)

// Size classes of the main window; QML: WindowSize.Compact, WindowSize.Medium, WindowSize.Expanded.
namespace WindowSize {
Q_NAMESPACE_EXPORT(VELMORA_APP_EXPORT)
QML_ELEMENT

enum Class { Compact, Medium, Expanded };
Q_ENUM_NS(Class)

// Compact when the shorter side is under 480 or the width under 600; expanded from a width of
// 1024; medium between.
VELMORA_APP_EXPORT Class fromSize(const QSizeF& size);

} // namespace WindowSize

} // namespace velmora

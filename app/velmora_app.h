#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMORA_APP_BUILD)
#define VELMORA_APP_EXPORT Q_DECL_EXPORT
#else
#define VELMORA_APP_EXPORT Q_DECL_IMPORT
#endif

class QQmlEngine;
class QQuickWindow;

namespace velmora {

// Entry routine of the application library: the host calls it once, after it has made the main
// window, with the engine that runs the QML of that window. Returns false when the root view
// could not be loaded.
VELMORA_APP_EXPORT bool appMain(QQmlEngine& engine, QQuickWindow& window);

} // namespace velmora

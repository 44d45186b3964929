#pragma once

#include "velmora_app.h"

#include <functional>

class QDBusMessage;
class QObject;

namespace velmora::atspi {

// Qt 6.4's AT-SPI bridge passes on only the checked, active, enabled and focused state changes
// of a node; Orca hears any other one (expanded) only as the signal the bridge would have sent.
// This sends that signal on the bridge's own bus connection, for the node of `object`. Nothing
// happens off Linux, without an active bridge or without a bus.
VELMORA_APP_EXPORT void sendStateChanged(QObject* object, const char* state, bool on);

// Where the signals go instead of the bus, bridge or not (a test reads them); empty restores
// the bus.
using SignalSink = std::function<void(const QDBusMessage&)>;
VELMORA_APP_EXPORT void setSignalSink(SignalSink sink);

} // namespace velmora::atspi

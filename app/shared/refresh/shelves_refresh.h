#pragma once

#include "velmora_app.h"

#include <functional>

namespace velmora {

// The quiet reload of the member's shelves ("Buku Saya"), which the book page and the readers
// ask for after a borrowing, a rental or a reading session. The composition root wires it to the
// shelves' controller; without that wiring a request does nothing.
class VELMORA_APP_EXPORT ShelvesRefresh {
public:
    static void setHandler(std::function<void()> handler);
    // Runs the handler on the next turn of the event loop, so a caller that is being closed by
    // the registry never re-enters it.
    static void request();
};

} // namespace velmora

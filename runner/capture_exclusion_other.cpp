#include "capture_exclusion.h"

#include <QDebug>

namespace velmora {

bool applyCaptureExclusion(QWindow& window, bool excluded) {
    Q_UNUSED(window)
    // X11 and Wayland let any client capture any window; there is nothing to switch here.
    if (excluded)
        qDebug() << "Capture protection is not available on this platform";
    return false;
}

} // namespace velmora

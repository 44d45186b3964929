#include "../capture_exclusion.h"

#include <QWindow>

#import <AppKit/AppKit.h>

namespace velmora {

bool applyCaptureExclusion(QWindow& window, bool excluded) {
    NSView* view = reinterpret_cast<NSView*>(window.winId());
    NSWindow* nsWindow = view.window;
    if (!nsWindow)
        return false;
    nsWindow.sharingType = excluded ? NSWindowSharingNone : NSWindowSharingReadOnly;
    return true;
}

} // namespace velmora

#include "shared/widget/focus_return.h"

#include "routes/popups.h"

#include <QQuickItem>

namespace velmora {

namespace {

// The popup whose item holds `item`, or none when it stands on the page.
QObject* popupHolding(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (QObject* popup = popups::popupShownBy(up))
            return popup;
    }
    return nullptr;
}

} // namespace

QQuickItem* FocusReturn::target(QQuickItem* held) {
    // A popup within a popup within a menu is as deep as the app goes; the bound keeps a cycle of
    // popups from looping.
    QQuickItem* item = held;
    for (int depth = 0; item && depth < 8; ++depth) {
        if (item->isVisible() && item->isEnabled() && !item->inherits("QQuickOverlay"))
            return item;
        QObject* popup = popupHolding(item);
        if (!popup)
            return nullptr;
        // A menu stands for the control it was declared in; a modal popup stands in the overlay
        // and hands on the item it would have given the focus back to.
        auto* opener = popup->property("focusBefore").value<QQuickItem*>();
        item = opener ? opener : popup->property("parent").value<QQuickItem*>();
    }
    return nullptr;
}

} // namespace velmora

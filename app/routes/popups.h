#pragma once

#include "velmora_app.h"

#include <QList>
#include <QObject>

class QQuickItem;
class QQuickWindow;

namespace velmora::popups {

// Qt Quick's popups (Popup, Dialog, Drawer, Menu) and the window's overlay that shows them, as
// the navigator and PageKeys need them, and the Flickable that scrolls a view. Qt 6.4 has no
// public C++ class for any of them: their class names and the popup's signals are Qt's private
// names, spelled in this file alone. A Qt that renames one is reported once (a warning) and fails
// the PageKeys test, not silently.

// Whether the object is a popup.
VELMORA_APP_EXPORT bool isPopup(const QObject* object);
// The popups a page declares: they show in the overlay but belong to their page.
VELMORA_APP_EXPORT QList<QObject*> popupsOf(const QQuickItem* page);
VELMORA_APP_EXPORT bool isVisible(const QObject* popup);
VELMORA_APP_EXPORT bool isModal(const QObject* popup);
VELMORA_APP_EXPORT QQuickItem* contentItem(const QObject* popup);
VELMORA_APP_EXPORT void close(QObject* popup);
// The item that shows the window's popups; none before the first popup is made.
VELMORA_APP_EXPORT QQuickItem* overlayOf(const QQuickWindow* window);
// Whether the item scrolls its content: a Flickable, ListView or GridView.
VELMORA_APP_EXPORT bool isFlickable(const QObject* item);
// The popup that `item` shows, when it is a popup's own item; none otherwise.
VELMORA_APP_EXPORT QObject* popupShownBy(const QQuickItem* item);
// The item of the popup the member works in among the window's shown popups (a sheet, a dialog,
// a menu, a drop-down list; tooltips aside): the one that holds the keyboard focus, else the one
// that stands on top; none when no popup is shown.
VELMORA_APP_EXPORT QQuickItem* topPopupItem(const QQuickWindow* window);

// A popup's own signals relayed as typed ones, so that they connect by member pointer. Made on
// first use as a child of the popup, it goes with it.
class VELMORA_APP_EXPORT PopupSignals : public QObject {
    Q_OBJECT
public:
    static PopupSignals* of(QObject* popup);

Q_SIGNALS:
    void visibleChanged();
    // Emitted when the popup starts to hide: it stays shown while its exit transition runs.
    void aboutToHide();

private:
    explicit PopupSignals(QObject* popup);
};

} // namespace velmora::popups

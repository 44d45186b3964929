#include "routes/popups.h"

#include <QDebug>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace velmora::popups {

namespace {

constexpr char kPopupClass[] = "QQuickPopup";
constexpr char kOverlayClass[] = "QQuickOverlay";
constexpr char kFlickableClass[] = "QQuickFlickable";
constexpr char kPopupItemClass[] = "QQuickPopupItem";
constexpr char kToolTipClass[] = "QQuickToolTip";

// Connects the popup's signal to the relay's, by the popup's meta-object.
void relay(QObject* popup, const char* signature, PopupSignals* to, QMetaMethod relayed) {
    const QMetaObject* meta = popup->metaObject();
    const int index = meta->indexOfSignal(signature);
    if (index < 0 || !QObject::connect(popup, meta->method(index), to, relayed)) {
        static bool warned = false;
        if (!std::exchange(warned, true))
            qWarning() << "Popup signal" << signature << "not found: the keyboard cannot follow"
                       << "popups";
    }
}

} // namespace

bool isPopup(const QObject* object) {
    return object && object->inherits(kPopupClass);
}

QList<QObject*> popupsOf(const QQuickItem* page) {
    QList<QObject*> found;
    if (!page)
        return found;
    const QList<QObject*> children = page->findChildren<QObject*>();
    for (QObject* child : children) {
        if (isPopup(child))
            found.append(child);
    }
    return found;
}

bool isVisible(const QObject* popup) {
    return popup->property("visible").toBool();
}

bool isModal(const QObject* popup) {
    return popup->property("modal").toBool();
}

QQuickItem* contentItem(const QObject* popup) {
    return popup->property("contentItem").value<QQuickItem*>();
}

void close(QObject* popup) {
    QMetaObject::invokeMethod(popup, "close");
}

QQuickItem* overlayOf(const QQuickWindow* window) {
    // None while the window goes away (its items report their removal).
    const QQuickItem* content = window ? window->contentItem() : nullptr;
    if (!content)
        return nullptr;
    const QList<QQuickItem*> items = content->childItems();
    for (QQuickItem* item : items) {
        if (item->inherits(kOverlayClass))
            return item;
    }
    return nullptr;
}

bool isFlickable(const QObject* item) {
    return item && item->inherits(kFlickableClass);
}

QObject* popupShownBy(const QQuickItem* item) {
    if (!item || !item->inherits(kPopupItemClass))
        return nullptr;
    QObject* popup = item->parent();
    return isPopup(popup) ? popup : nullptr;
}

QQuickItem* topPopupItem(const QQuickWindow* window) {
    const QQuickItem* overlay = overlayOf(window);
    if (!overlay)
        return nullptr;
    const QQuickItem* focused = window->activeFocusItem();
    QQuickItem* top = nullptr;
    const QList<QQuickItem*> items = overlay->childItems();
    for (QQuickItem* item : items) {
        const QObject* popup = popupShownBy(item);
        if (!popup || popup->inherits(kToolTipClass) || !item->isVisible())
            continue;
        // The popup that holds the keyboard is the one the member works in: the last opened
        // (each takes the focus as it opens and gives it back as it closes), whatever order the
        // overlay keeps them in, and never one whose exit is still running.
        if (focused && (focused == item || item->isAncestorOf(focused)))
            return item;
        // Otherwise the overlay's order: by z, and among equals the later one stands above.
        if (!top || item->z() >= top->z())
            top = item;
    }
    return top;
}

PopupSignals* PopupSignals::of(QObject* popup) {
    if (auto* made = popup->findChild<PopupSignals*>(QString(), Qt::FindDirectChildrenOnly))
        return made;
    return new PopupSignals(popup);
}

PopupSignals::PopupSignals(QObject* popup) : QObject(popup) {
    relay(popup, "visibleChanged()", this, QMetaMethod::fromSignal(&PopupSignals::visibleChanged));
    relay(popup, "aboutToHide()", this, QMetaMethod::fromSignal(&PopupSignals::aboutToHide));
}

} // namespace velmora::popups

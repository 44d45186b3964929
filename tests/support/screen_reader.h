#pragma once

// A stand-in for a screen reader listening over the accessibility bridge: every event the app
// sends is taken up at once, on the same thread, as the bridge and the reader take it up: the
// interface of the object it names, its id, role, name, state and place in the tree. Qt's
// offscreen platform has no bridge, so without this the events go nowhere and nothing asks for
// the interfaces of items that come and go.
//
// It also keeps what Orca 43 speaks when a node becomes showing: a node of the notification
// role, with the name it has at that moment (an alert that merely appears it does not speak; one
// shown as its page is torn down, out of any window, it finds gone and speaks unnamed), and
// the changes of a node's state that the bridge passes on.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QQuickItem>
#include <QStringList>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class ScreenReader {
public:
    // QAccessible::setActive() only tells the observers: the platform's own switch is what
    // QAccessible::isActive() reads, and without it Qt sends no event at all (a bridge turns it on
    // when a reader registers).
    ScreenReader() {
        setPlatformActive(true);
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(&ScreenReader::take);
    }
    ~ScreenReader() {
        QAccessible::installUpdateHandler(nullptr);
        setPlatformActive(false);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The names of the notifications that became showing, in order ("" for an unnamed one).
    static QStringList& notificationsShown() {
        static QStringList shown;
        return shown;
    }

    // A change of a node's state as the bridge passes it on: the states that changed, or a
    // selection (SelectionAdd, SelectionRemove), with the node's state after it.
    struct Change {
        QObject* object = nullptr;
        QAccessible::Event type = QAccessible::InvalidEvent;
        QAccessible::State changed;
        QAccessible::State state;
    };
    static QList<Change>& changes() {
        static QList<Change> heard;
        return heard;
    }

private:
    static void setPlatformActive(bool active) {
        if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration()) {
            if (QPlatformAccessibility* accessibility = platform->accessibility())
                accessibility->setActive(active);
        }
    }

    // Whether the item's Accessible properties make it a notification. Of an item that may be in
    // its destructor only these may be read: its interface reaches into parts already gone.
    static bool declaresNotification(const QQuickItem* item) {
        const QList<QObject*>& children = item->children();
        for (const QObject* child : children) {
            if (child->inherits("QQuickAccessibleAttached"))
                return child->property("role").toInt() == QAccessible::Notification;
        }
        return false;
    }

    static void take(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!iface || !iface->isValid())
            return;
        // The bridge names every node by the id the cache gives it.
        (void)QAccessible::uniqueId(iface);
        // Of a node going away the bridge sends its path alone: the item may be in its
        // destructor, where nothing else of it can be read. An item torn down with its window
        // reports itself shown as it leaves its hidden parent, with no window left.
        const auto* item = qobject_cast<const QQuickItem*>(event->object());
        if (event->type() == QAccessible::ObjectHide ||
            event->type() == QAccessible::ObjectDestroyed)
            return;
        if (item && !item->window()) {
            // The reader asks for such a node's name only once the item is gone: a notification
            // among them it speaks unnamed ("notification.").
            if (event->type() == QAccessible::ObjectShow && declaresNotification(item))
                notificationsShown().append(QString());
            return;
        }
        const QAccessible::Role role = iface->role();
        const QString name = iface->text(QAccessible::Name);
        (void)iface->state();
        if (QAccessibleInterface* parent = iface->parent())
            (void)parent->indexOfChild(iface);
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface* child = iface->child(i))
                (void)QAccessible::uniqueId(child);
        }
        if (event->type() == QAccessible::ObjectShow && role == QAccessible::Notification)
            notificationsShown().append(name);
        if (event->type() == QAccessible::StateChanged)
            changes().append({iface->object(), event->type(),
                              static_cast<QAccessibleStateChangeEvent*>(event)->changedStates(),
                              iface->state()});
        if (event->type() == QAccessible::SelectionAdd ||
            event->type() == QAccessible::SelectionRemove)
            changes().append({iface->object(), event->type(), {}, iface->state()});
    }
};

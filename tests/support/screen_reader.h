#pragma once

// A stand-in for a screen reader listening over the accessibility bridge: every event the app
// sends is taken up at once, on the same thread, as the bridge and the reader take it up: the
// interface of the object it names, its id, role, name, state and place in the tree. Qt's
// offscreen platform has no bridge, so without this the events go nowhere and nothing asks for
// the interfaces of items that come and go.
//
// It also keeps what Orca 43 speaks when a node becomes showing: a node of the notification
// role, with the name it has at that moment (an alert that merely appears it does not speak).

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>

class ScreenReader {
public:
    ScreenReader() {
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(&ScreenReader::take);
    }
    ~ScreenReader() { QAccessible::installUpdateHandler(nullptr); }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The names of the notifications that became showing, in order ("" for an unnamed one).
    static QStringList& notificationsShown() {
        static QStringList shown;
        return shown;
    }

private:
    static void take(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!iface || !iface->isValid())
            return;
        // The bridge names every node by the id the cache gives it.
        (void)QAccessible::uniqueId(iface);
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
    }
};

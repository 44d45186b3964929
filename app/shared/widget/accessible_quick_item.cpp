#include "accessible_quick_item.h"

#include "routes/popups.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qaccessiblequickview_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace velmora {

namespace {

const QQuickItem* itemOf(const QAccessibleInterface* iface) {
    return iface ? qobject_cast<const QQuickItem*>(iface->object()) : nullptr;
}

bool within(const QQuickItem* item, const QQuickItem* scope) {
    return item == scope || scope->isAncestorOf(item);
}

// Whether a screen reader may reach `child`: it is on screen, and while a popup is open it is
// that popup or in it. A notice stays: it speaks over whatever is open.
bool reachable(const QAccessibleInterface* child, const QQuickItem* topPopup) {
    if (!child)
        return false;
    const QQuickItem* item = itemOf(child);
    if (!item)
        return true;
    if (!item->isVisible())
        return false;
    return !topPopup || within(topPopup, item) || within(item, topPopup) ||
           child->role() == QAccessible::Notification;
}

// The children Qt Quick lists that a screen reader may reach.
template <class Interface>
QList<QAccessibleInterface*> reachableChildren(const Interface& parent,
                                               const QQuickWindow* window) {
    const QQuickItem* topPopup = popups::topPopupItem(window);
    QList<QAccessibleInterface*> children;
    const int count = parent.Interface::childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = parent.Interface::child(i);
        if (reachable(child, topPopup))
            children.append(child);
    }
    return children;
}

// Qt Quick's attached properties have no expanded state. An item that shows and hides more of
// itself (a question and its answer) declares a `bool expanded` property: it reads expandable,
// and expanded or collapsed.
const char* const kExpanded = "expanded";

QMetaProperty expandedProperty(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(kExpanded));
    return property.isValid() && property.metaType() == QMetaType::fromType<bool>()
               ? property
               : QMetaProperty();
}

class MendedItem final : public QAccessibleQuickItem {
public:
    explicit MendedItem(QQuickItem* item) : QAccessibleQuickItem(item) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        if (const QMetaProperty expanded = expandedProperty(item()); expanded.isValid()) {
            state.expandable = true;
            state.expanded = expanded.read(item()).toBool();
            state.collapsed = !state.expanded;
        }
        return state;
    }

    using QAccessibleQuickItem::text;
    // A popup's node is called by its popup's title (a kit popup's, a menu's, a list's).
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleQuickItem::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            if (const QObject* popup = popups::popupShownBy(item()))
                text = popup->property("title").toString();
        }
        return text;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        return names;
    }

    // Under an open popup the page does not answer a screen reader, as it answers no key.
    void doAction(const QString& actionName) override {
        const QQuickItem* topPopup = popups::topPopupItem(item()->window());
        if (topPopup && !within(item(), topPopup))
            return;
        QAccessibleQuickItem::doAction(actionName);
    }

    QAccessibleInterface* child(int index) const override { return children().value(index); }
    int childCount() const override { return int(children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> children() const {
        return reachableChildren<QAccessibleQuickItem>(*this, item()->window());
    }
};

class MendedWindow final : public QAccessibleQuickWindow {
public:
    explicit MendedWindow(QQuickWindow* window) : QAccessibleQuickWindow(window) {}

    QAccessibleInterface* child(int index) const override { return children().value(index); }
    int childCount() const override { return int(children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> children() const {
        return reachableChildren<QAccessibleQuickWindow>(*this,
                                                         qobject_cast<QQuickWindow*>(object()));
    }
};

// Asked with each class of the object from the most derived up, so before Qt Quick's own factory
// (asked for "QQuickItem" and "QQuickWindow"): answers as it does, with the mended classes.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        return new MendedWindow(window);
    auto* item = qobject_cast<QQuickItem*>(object);
    // An item without the Accessible attached object is no node: its children stand for it.
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new MendedItem(item);
}

} // namespace

void AccessibleQuickItem::install() {
    QAccessible::installFactory(&makeInterface);
}

} // namespace velmora

namespace {
void installAccessibleQuickItem() {
    velmora::AccessibleQuickItem::install();
}
} // namespace

// Before any window exists, so that every item's interface is made through it.
Q_COREAPP_STARTUP_FUNCTION(installAccessibleQuickItem)

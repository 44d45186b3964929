#include "accessible_quick_item.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qaccessiblequickview_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace velmora {

namespace {

// The children Qt Quick lists that are on screen.
template <class Interface> QList<QAccessibleInterface*> shownChildren(const Interface& parent) {
    QList<QAccessibleInterface*> children;
    const int count = parent.Interface::childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = parent.Interface::child(i);
        const auto* item = child ? qobject_cast<const QQuickItem*>(child->object()) : nullptr;
        if (child && (!item || item->isVisible()))
            children.append(child);
    }
    return children;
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
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        names.removeDuplicates();
        return names;
    }

    QAccessibleInterface* child(int index) const override { return children().value(index); }
    int childCount() const override { return int(children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> children() const {
        return shownChildren<QAccessibleQuickItem>(*this);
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
        return shownChildren<QAccessibleQuickWindow>(*this);
    }
};

// Asked with each class of the object from the most derived up, so before Qt
// Quick's own factory (asked for "QQuickItem" and "QQuickWindow"): answers as
// it does, with the mended classes.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        return new MendedWindow(window);
    auto* item = qobject_cast<QQuickItem*>(object);
    // An item without the Accessible attached object is no node: its children
    // stand for it.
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

#include "accessible_quick_item.h"

#include "atspi_state_signal.h"
#include "routes/popups.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qaccessiblequickview_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace velmora {

namespace {

const QQuickItem* itemOf(const QAccessibleInterface* iface) {
    return iface ? qobject_cast<const QQuickItem*>(iface->object()) : nullptr;
}

bool within(const QQuickItem* item, const QQuickItem* scope) {
    return item == scope || scope->isAncestorOf(item);
}

// The node that stands for the window's focus item: the item itself, or the nearest item around
// it that is a node (a field's inner input is no node of its own).
const QQuickItem* focusedNode(const QQuickWindow* window) {
    const QQuickItem* item = window ? window->activeFocusItem() : nullptr;
    while (item && !QQuickItemPrivate::get(item)->isAccessible)
        item = item->parentItem();
    return item;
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

// The window a node of Qt Quick stands in: the window itself, or the item's.
const QQuickWindow* windowOf(const QObject* object) {
    if (const auto* window = qobject_cast<const QQuickWindow*>(object))
        return window;
    const auto* item = qobject_cast<const QQuickItem*>(object);
    return item ? item->window() : nullptr;
}

// A node of Qt Quick (an item's or the window's) whose children are those Qt Quick lists that a
// screen reader may reach.
template <class Quick> class ReachableChildren : public Quick {
public:
    using Quick::Quick;

    QAccessibleInterface* child(int index) const override { return children().value(index); }
    int childCount() const override { return int(children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> children() const {
        const QQuickItem* topPopup = popups::topPopupItem(windowOf(this->object()));
        QList<QAccessibleInterface*> children;
        const int count = Quick::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* child = Quick::child(i);
            if (reachable(child, topPopup))
                children.append(child);
        }
        return children;
    }
};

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

// Tells a screen reader that an item declaring `expanded` opened or closed: Qt Quick sends no
// event for a property it does not know, and Orca says nothing of a state it is not told of.
// Qt 6.4's AT-SPI bridge drops the event (it passes on only checked, active, enabled and focused
// changes), so the signal it would have sent goes on its bus too.
class ExpandedRelay final : public QObject {
    Q_OBJECT
public:
    explicit ExpandedRelay(QQuickItem* item) : QObject(item), m_item(item) {}

public Q_SLOTS:
    void send() {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(m_item, changed);
        QAccessible::updateAccessibility(&event);
        // Orca keeps the states it read and asks collapsed before expanded: the collapsed state
        // is told first, so that it is never left over from before.
        const bool open = expandedProperty(m_item).read(m_item).toBool();
        atspi::sendStateChanged(m_item, "collapsed", !open);
        atspi::sendStateChanged(m_item, kExpanded, open);
    }

private:
    QQuickItem* m_item;
};

void reportExpanded(QQuickItem* item) {
    const QMetaProperty expanded = expandedProperty(item);
    if (!expanded.isValid() || !expanded.hasNotifySignal())
        return;
    auto* relay = new ExpandedRelay(item);
    const QMetaObject* relayMeta = relay->metaObject();
    QObject::connect(item, expanded.notifySignal(), relay,
                     relayMeta->method(relayMeta->indexOfSlot("send()")));
}

class MendedItem final : public ReachableChildren<QAccessibleQuickItem> {
public:
    explicit MendedItem(QQuickItem* item) : ReachableChildren(item) {}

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
        // Qt Quick reports every item with active focus focused: the focus item and each focus
        // scope around it (a page, a list, a sheet), so two nodes or more claimed the focus at
        // once. Only the node of the focus item holds it.
        if (state.focused && focusedNode(item()->window()) != item())
            state.focused = false;
        return state;
    }

    // A progress bar has a value a screen reader reads (Qt Quick gives one to sliders and spin
    // boxes only, and then logs each change of the bar's value as one without it); the member
    // reads it, he does not set it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && role() == QAccessible::ProgressBar)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleQuickItem::interface_cast(type);
    }
    void setCurrentValue(const QVariant& value) override {
        if (role() != QAccessible::ProgressBar)
            QAccessibleQuickItem::setCurrentValue(value);
    }
    // Qt Quick reads a range under the names of Qt Quick Controls 1; Controls 2 calls its ends
    // `from` and `to`.
    QVariant minimumValue() const override { return bound("from", false); }
    QVariant maximumValue() const override { return bound("to", true); }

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

private:
    QVariant bound(const char* name, bool upper) const {
        const QVariant value = item()->property(name);
        if (value.isValid())
            return value;
        return upper ? QAccessibleQuickItem::maximumValue() : QAccessibleQuickItem::minimumValue();
    }
};

// The window's node, whose children are the reachable ones too.
using MendedWindow = ReachableChildren<QAccessibleQuickWindow>;

// Qt Quick sends nothing when a control is enabled or disabled, and tells a selection (a tab, a
// package) only as a state change the AT-SPI bridge drops: both are sent here the way the bridge
// passes them on (enabled and sensitive; selected, and a selection change of the parent), and so
// is an item's expanded state. Set up once, when the node is first made; the connections go with
// the item.
void reportStateChanges(QQuickItem* item) {
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
        // A page that goes under another one is disabled with all it holds: no one hears that.
        if (!item->isVisible())
            return;
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    });
    // The attached object is found among the item's children: Qt's attached-object lookup is an
    // inline template whose cached function one copy of this library would share with Qt Quick's
    // (looked up here too early, it would leave every item without its Accessible properties).
    const QList<QObject*> children = item->children();
    for (QObject* child : children) {
        auto* attached = qobject_cast<QQuickAccessibleAttached*>(child);
        if (!attached)
            continue;
        QObject::connect(attached, &QQuickAccessibleAttached::selectedChanged, item,
                         [item](bool selected) {
                             QAccessibleEvent event(item, selected ? QAccessible::SelectionAdd
                                                                   : QAccessible::SelectionRemove);
                             QAccessible::updateAccessibility(&event);
                         });
        break;
    }
    reportExpanded(item);
}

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
    reportStateChanges(item);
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

#include "accessible_quick_item.moc"

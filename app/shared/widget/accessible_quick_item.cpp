#include "accessible_quick_item.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

namespace {

// Set while Qt Quick's own interface is asked for, so the factory does not answer itself.
bool askingQuick = false;

QAccessibleInterface* wrapQuickItem(const QString& className, QObject* object) {
    // Asked once per object, with its most derived class; Qt Quick answers further up the chain.
    if (askingQuick || !object ||
        (!object->isQuickItemType() && !qobject_cast<QQuickWindow*>(object)) ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    askingQuick = true;
    QAccessibleInterface* quick = QAccessible::queryAccessibleInterface(object);
    askingQuick = false;
    return quick ? new AccessibleQuickItem(quick) : nullptr;
}

} // namespace

AccessibleQuickItem::AccessibleQuickItem(QAccessibleInterface* quick)
    : m_quick(quick), m_quickId(QAccessible::uniqueId(quick)), m_object(quick->object()) {}

AccessibleQuickItem::~AccessibleQuickItem() {
    // The cache keeps Qt Quick's interface under an id of its own: gone with its wrapper, except
    // while the cache itself is emptied at exit.
    if (!QCoreApplication::closingDown() && QAccessible::accessibleInterface(m_quickId) == m_quick)
        QAccessible::deleteAccessibleInterface(m_quickId);
}

void AccessibleQuickItem::install() {
    QAccessible::installFactory(&wrapQuickItem);
}

bool AccessibleQuickItem::isValid() const {
    return m_quick->isValid();
}
QObject* AccessibleQuickItem::object() const {
    return m_object;
}
QWindow* AccessibleQuickItem::window() const {
    return m_quick->window();
}
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleQuickItem::relations(QAccessible::Relation match) const {
    return m_quick->relations(match);
}
QAccessibleInterface* AccessibleQuickItem::focusChild() const {
    return m_quick->focusChild();
}
QAccessibleInterface* AccessibleQuickItem::childAt(int x, int y) const {
    return m_quick->childAt(x, y);
}
QAccessibleInterface* AccessibleQuickItem::parent() const {
    return m_quick->parent();
}

QList<QAccessibleInterface*> AccessibleQuickItem::shownChildren() const {
    QList<QAccessibleInterface*> shown;
    const int count = m_quick->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = m_quick->child(i);
        const auto* item = child ? qobject_cast<const QQuickItem*>(child->object()) : nullptr;
        if (child && (!item || item->isVisible()))
            shown.append(child);
    }
    return shown;
}
QAccessibleInterface* AccessibleQuickItem::child(int index) const {
    return shownChildren().value(index);
}
int AccessibleQuickItem::childCount() const {
    return int(shownChildren().size());
}
int AccessibleQuickItem::indexOfChild(const QAccessibleInterface* child) const {
    return int(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
}
QString AccessibleQuickItem::text(QAccessible::Text t) const {
    return m_quick->text(t);
}
void AccessibleQuickItem::setText(QAccessible::Text t, const QString& text) {
    m_quick->setText(t, text);
}
QRect AccessibleQuickItem::rect() const {
    return m_quick->rect();
}
QAccessible::Role AccessibleQuickItem::role() const {
    return m_quick->role();
}
QColor AccessibleQuickItem::foregroundColor() const {
    return m_quick->foregroundColor();
}
QColor AccessibleQuickItem::backgroundColor() const {
    return m_quick->backgroundColor();
}

QAccessible::State AccessibleQuickItem::state() const {
    QAccessible::State state = m_quick->state();
    const auto* item = qobject_cast<const QQuickItem*>(object());
    if (item && !item->isEnabled()) {
        state.disabled = true;
        state.focusable = false;
    }
    return state;
}

void* AccessibleQuickItem::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return quickActions() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    return m_quick->interface_cast(type);
}

QAccessibleActionInterface* AccessibleQuickItem::quickActions() const {
    return m_quick->actionInterface();
}

QStringList AccessibleQuickItem::actionNames() const {
    QStringList names = quickActions()->actionNames();
    names.removeDuplicates();
    return names;
}

void AccessibleQuickItem::doAction(const QString& actionName) {
    quickActions()->doAction(actionName);
}

QStringList AccessibleQuickItem::keyBindingsForAction(const QString& actionName) const {
    return quickActions()->keyBindingsForAction(actionName);
}

} // namespace velmora

namespace {
void installAccessibleQuickItem() {
    velmora::AccessibleQuickItem::install();
}
} // namespace

// Before any window exists, so that every item's interface is made through it.
Q_COREAPP_STARTUP_FUNCTION(installAccessibleQuickItem)

#include "shared/widget/first_node.h"

#include "routes/popups.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

namespace {

bool speaksRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Heading:
    case QAccessible::StaticText:
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

QQuickItem* scopeItem(QObject* scope) {
    if (popups::isPopup(scope)) {
        QQuickItem* content = popups::contentItem(scope);
        return content ? content->parentItem() : nullptr;
    }
    return qobject_cast<QQuickItem*>(scope);
}

} // namespace

FirstNode* FirstNode::create(QQmlEngine*, QJSEngine*) {
    auto* node = new FirstNode;
    QQmlEngine::setObjectOwnership(node, QQmlEngine::JavaScriptOwnership);
    return node;
}

bool FirstNode::isMeaningful(QQuickItem* item) {
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return false;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    return iface && iface->isValid() && speaksRole(iface->role()) &&
           !iface->text(QAccessible::Name).trimmed().isEmpty();
}

// Depth first in the order of the items, as the reader's tree lists them; a node that speaks
// stands for what it holds.
QQuickItem* FirstNode::find(QQuickItem* scope) {
    // A screen still fading in is there all the same: only a node's own opacity counts.
    if (!scope || !scope->isVisible())
        return nullptr;
    const QList<QQuickItem*> children = scope->childItems();
    for (QQuickItem* child : children) {
        if (isMeaningful(child))
            return child;
        if (QQuickItem* found = find(child))
            return found;
    }
    return nullptr;
}

bool FirstNode::focus(QObject* scope) {
    QQuickItem* root = scopeItem(scope);
    QQuickWindow* window = root ? root->window() : nullptr;
    if (!window)
        return false;
    QQuickItem* node = window->activeFocusItem();
    if (!node || !root->isAncestorOf(node) || !isMeaningful(node)) {
        node = find(root);
        if (!node)
            return false;
        node->forceActiveFocus(Qt::OtherFocusReason);
        if (window->activeFocusItem() != node)
            return false;
    }
    // The reader is told which node holds the focus now, so it speaks the place the screen or
    // sheet opened on also where the move itself told it nothing (a page still being built).
    QAccessibleEvent event(node, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    return true;
}

} // namespace velmora

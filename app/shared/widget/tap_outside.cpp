/*
 * Filters the events of the window that holds the target and emits tapped() for a mouse press
 * outside the target while focus is within it. setTarget() follows the item, and watchWindow()
 * moves the filter whenever that item changes window.
 */
#include "shared/widget/tap_outside.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace velmora {

void TapOutside::setTarget(QQuickItem* target) {
    if (m_target == target)
        return;
    // Without this, the former target would still move the filter to its own window.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (m_target) {
        connect(m_target, &QQuickItem::windowChanged, this, &TapOutside::watchWindow);
        watchWindow(m_target->window());
    } else {
        watchWindow(nullptr);
    }
    Q_EMIT targetChanged();
}

void TapOutside::watchWindow(QQuickWindow* window) {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool TapOutside::focusInside() const {
    const QQuickWindow* window = m_target ? m_target->window() : nullptr;
    // Walks up from the focused item, so focus on a nested child of the target counts as inside.
    for (QQuickItem* item = window ? window->activeFocusItem() : nullptr; item;
         item = item->parentItem()) {
        if (item == m_target)
            return true;
    }
    return false;
}

bool TapOutside::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && m_target && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPointF local = m_target->mapFromScene(press->scenePosition());
        if (!m_target->contains(local) && focusInside())
            Q_EMIT tapped();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora

#include "routes/page_keys.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

namespace {

bool holds(QQuickItem* page, QQuickItem* item) {
    return item && (item == page || page->isAncestorOf(item));
}

// A modal popup of the page is open. Popups show in the window's overlay, but they belong to
// the page that declares them.
bool coveredByPopup(QQuickItem* page) {
    const QList<QObject*> children = page->findChildren<QObject*>();
    for (QObject* child : children) {
        if (child->inherits("QQuickPopup") && child->property("modal").toBool() &&
            child->property("visible").toBool())
            return true;
    }
    return false;
}

// The item that shows the window's popups (made with the first popup that opens).
QQuickItem* overlayOf(QQuickWindow* window) {
    if (!window)
        return nullptr;
    const QList<QQuickItem*> items = window->contentItem()->childItems();
    for (QQuickItem* item : items) {
        if (item->inherits("QQuickOverlay"))
            return item;
    }
    return nullptr;
}

} // namespace

void PageKeys::cover(QQuickItem* page) {
    if (!page)
        return;
    remember(page);
    page->setEnabled(false);
    if (m_top == page)
        m_top = nullptr;
}

void PageKeys::drop(QQuickItem* page) {
    if (!page)
        return;
    page->setEnabled(false);
    m_focused.remove(page);
    if (m_top == page)
        m_top = nullptr;
}

void PageKeys::show(QQuickItem* page) {
    if (!page)
        return;
    m_top = page;
    watchOverlay(page);
    const bool covered = coveredByPopup(page);
    page->setEnabled(!covered);
    if (!covered)
        restore(page);
}

void PageKeys::remember(QQuickItem* page) {
    QQuickWindow* window = page->window();
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (holds(page, focused))
        m_focused.insert(page, focused);
}

void PageKeys::restore(QQuickItem* page) {
    const QPointer<QQuickItem> focused = m_focused.take(page);
    if (focused && holds(page, focused) && focused->isVisible() && focused->isEnabled()) {
        focused->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    // A page that placed the focus itself (a field that asks for it) keeps it that way.
    QQuickWindow* window = page->window();
    if (window && !holds(page, window->activeFocusItem()))
        page->forceActiveFocus(Qt::OtherFocusReason);
}

void PageKeys::watchOverlay(QQuickItem* page) {
    QQuickWindow* window = page->window();
    QQuickItem* overlay = overlayOf(window);
    if (!overlay && window) {
        // No popup has opened yet: look again when the overlay comes.
        connect(window->contentItem(), &QQuickItem::childrenChanged, this,
                &PageKeys::contentChanged, Qt::UniqueConnection);
        return;
    }
    if (!overlay || overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    connect(overlay, &QQuickItem::childrenChanged, this, &PageKeys::popupsChanged);
    connect(overlay, &QQuickItem::visibleChildrenChanged, this, &PageKeys::popupsChanged);
}

void PageKeys::contentChanged() {
    if (!m_overlay && m_top)
        watchOverlay(m_top);
}

void PageKeys::popupsChanged() {
    if (!m_top)
        return;
    const bool covered = coveredByPopup(m_top);
    if (covered == !m_top->isEnabled())
        return;
    if (covered) {
        remember(m_top);
        m_top->setEnabled(false);
    } else {
        m_top->setEnabled(true);
        restore(m_top);
    }
}

} // namespace velmora

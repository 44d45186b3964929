#include "routes/page_keys.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

namespace {

bool holds(QQuickItem* page, QQuickItem* item) {
    return item && (item == page || page->isAncestorOf(item));
}

// The item that shows the window's popups (made with the first popup that opens).
QQuickItem* overlayOf(QQuickWindow* window) {
    // None while the window goes away (its items report their removal).
    QQuickItem* content = window ? window->contentItem() : nullptr;
    if (!content)
        return nullptr;
    const QList<QQuickItem*> items = content->childItems();
    for (QQuickItem* item : items) {
        if (item->inherits("QQuickOverlay"))
            return item;
    }
    return nullptr;
}

} // namespace

// An open modal popup of the page, or none. Popups show in the window's overlay, but they
// belong to the page that declares them. A popup on its way out no longer counts: keys pressed
// during its exit transition belong to the page again.
QObject* PageKeys::modalPopupOf(QQuickItem* page) const {
    const QList<QObject*> children = page->findChildren<QObject*>();
    for (QObject* child : children) {
        if (child->inherits("QQuickPopup") && child->property("modal").toBool() &&
            child->property("visible").toBool() && !m_closing.contains(child))
            return child;
    }
    return nullptr;
}

void PageKeys::popupHiding() {
    m_closing.insert(sender());
    popupsChanged();
}

void PageKeys::popupGone(QObject* popup) {
    m_closing.remove(popup);
}

void PageKeys::popupVisibilityChanged() {
    QObject* popup = sender();
    if (popup && !popup->property("visible").toBool())
        m_closing.remove(popup);
    popupsChanged();
}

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
    m_underPopup = false;
    page->setEnabled(true);
    watchWindow(page->window());
    if (modalPopupOf(page))
        popupsChanged();
    else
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

void PageKeys::watchWindow(QQuickWindow* window) {
    if (!window)
        return;
    if (window != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        window->installEventFilter(this);
        // The overlay comes with the first popup.
        connect(window->contentItem(), &QQuickItem::childrenChanged, this,
                &PageKeys::contentChanged, Qt::UniqueConnection);
    }
    contentChanged();
}

void PageKeys::contentChanged() {
    QQuickItem* overlay = overlayOf(m_window);
    if (!overlay || overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    connect(overlay, &QQuickItem::childrenChanged, this, &PageKeys::popupsChanged);
    connect(overlay, &QQuickItem::visibleChildrenChanged, this, &PageKeys::popupsChanged);
}

void PageKeys::popupsChanged() {
    if (!m_top)
        return;
    QObject* popup = modalPopupOf(m_top);
    if (popup && !m_underPopup) {
        m_underPopup = true;
        connect(popup, SIGNAL(visibleChanged()), this, SLOT(popupVisibilityChanged()),
                Qt::UniqueConnection);
        connect(popup, SIGNAL(aboutToHide()), this, SLOT(popupHiding()), Qt::UniqueConnection);
        connect(popup, SIGNAL(destroyed(QObject*)), this, SLOT(popupGone(QObject*)),
                Qt::UniqueConnection);
        remember(m_top);
        // A popup that does not ask for the focus gets it all the same.
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        if (content && m_window && holds(m_top, m_window->activeFocusItem()))
            content->forceActiveFocus(Qt::PopupFocusReason);
    } else if (!popup && m_underPopup) {
        m_underPopup = false;
        restore(m_top);
    }
}

bool PageKeys::eventFilter(QObject* watched, QEvent* event) {
    // Under a modal popup the page takes no key, even one Tab brought back into it.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        watched == m_window && m_underPopup && m_top && holds(m_top, m_window->activeFocusItem()))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace velmora

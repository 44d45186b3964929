#include "routes/page_keys.h"

#include "routes/popups.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

namespace {

bool holds(QQuickItem* page, QQuickItem* item) {
    return item && (item == page || page->isAncestorOf(item));
}

} // namespace

// An open modal popup of the page, or none. A popup on its way out no longer counts: keys
// pressed during its exit transition belong to the page again.
QObject* PageKeys::modalPopupOf(QQuickItem* page) const {
    const QList<QObject*> popups = popups::popupsOf(page);
    for (QObject* popup : popups) {
        if (popups::isModal(popup) && popups::isVisible(popup) && !m_closing.contains(popup))
            return popup;
    }
    return nullptr;
}

void PageKeys::watchPopup(QObject* popup) {
    if (m_watched.contains(popup))
        return;
    m_watched.insert(popup);
    popups::PopupSignals* relay = popups::PopupSignals::of(popup);
    connect(relay, &popups::PopupSignals::aboutToHide, this, [this, popup] {
        m_closing.insert(popup);
        popupsChanged();
    });
    connect(relay, &popups::PopupSignals::visibleChanged, this, [this, popup] {
        if (!popups::isVisible(popup))
            m_closing.remove(popup);
        popupsChanged();
    });
    connect(popup, &QObject::destroyed, this, [this, popup] {
        m_watched.remove(popup);
        m_closing.remove(popup);
    });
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
    QQuickItem* overlay = popups::overlayOf(m_window);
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
        watchPopup(popup);
        remember(m_top);
        // A popup that does not ask for the focus gets it all the same.
        QQuickItem* content = popups::contentItem(popup);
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

#pragma once

#include "velmora_app.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QQuickItem;
class QQuickWindow;

namespace velmora {

// Keeps the keyboard on what a member sees. A page under another one is disabled (a disabled
// item cannot hold the keyboard focus); while a modal popup (a dialog, a sheet, a picker) of the
// page on top is open, the focus moves into the popup and no key reaches the page. A page that
// is on top again, or whose popup closed, gets back the focus it had, or takes it itself.
class VELMORA_APP_EXPORT PageKeys : public QObject {
    Q_OBJECT

public:
    explicit PageKeys(QObject* parent = nullptr) : QObject(parent) {}

    // The page goes under another one.
    void cover(QQuickItem* page);
    // The page is on top now.
    void show(QQuickItem* page);
    // The page leaves the stack.
    void drop(QQuickItem* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A popup stays in the overlay while its exit transition runs, so the overlay's lists may
    // not change when it starts or ends: its own signals tell.
    void watchPopup(QObject* popup);
    void popupsChanged();
    void watchWindow(QQuickWindow* window);
    void contentChanged();
    QObject* modalPopupOf(QQuickItem* page) const;
    void remember(QQuickItem* page);
    void restore(QQuickItem* page);

    QPointer<QQuickItem> m_top;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_overlay;
    bool m_underPopup = false;
    QHash<QQuickItem*, QPointer<QQuickItem>> m_focused;
    // Popups watched, and those whose exit transition runs (by address; removed when destroyed).
    QSet<QObject*> m_watched;
    QSet<QObject*> m_closing;
};

} // namespace velmora

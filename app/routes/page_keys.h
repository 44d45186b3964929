#pragma once

#include "velmora_app.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QQuickItem;

namespace velmora {

// Keeps the keyboard on the page a member sees. A page under another one, and the page on top
// while one of its modal popups (a dialog, a sheet, a picker) is open, is disabled: a disabled
// item cannot hold the keyboard focus, so no key reaches it. A page that is on top again gets
// back the focus it had, or takes it itself.
class VELMORA_APP_EXPORT PageKeys : public QObject {
    Q_OBJECT

public:
    explicit PageKeys(QObject* parent = nullptr) : QObject(parent) {}

    // The page goes under another one (or away).
    void cover(QQuickItem* page);
    // The page is on top now.
    void show(QQuickItem* page);
    // The page leaves the stack.
    void drop(QQuickItem* page);

private:
    void watchOverlay(QQuickItem* page);
    void contentChanged();
    void popupsChanged();
    void remember(QQuickItem* page);
    void restore(QQuickItem* page);

    QPointer<QQuickItem> m_top;
    QPointer<QQuickItem> m_overlay;
    QHash<QQuickItem*, QPointer<QQuickItem>> m_focused;
};

} // namespace velmora

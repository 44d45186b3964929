#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Reports a press anywhere in the window outside `target` while focus is inside it, so that a
// field can give up its focus when the member taps elsewhere.
class VELMORA_APP_EXPORT TapOutside : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

public:
    using QObject::QObject;

    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);

Q_SIGNALS:
    void targetChanged();
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow(QQuickWindow* window);
    bool focusInside() const;

    QPointer<QQuickItem> m_target;
    QPointer<QQuickWindow> m_window;
};

} // namespace velmora

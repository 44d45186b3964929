#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmora {

// Whether the member is using the keyboard: true from a key press until the next press of a
// mouse button, a touch or a pen. A focus ring shows on every focus the keyboard moves, by Tab
// or by a view's own arrows (which give the focus without a Tab reason), and not after a click.
// QML: FocusVisibility.keyboard.
class VELMORA_APP_EXPORT FocusVisibility : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged)

public:
    // Watches the application's input from its first use on.
    static FocusVisibility* instance();
    static FocusVisibility* create(QQmlEngine*, QJSEngine*);

    bool keyboard() const { return m_keyboard; }

Q_SIGNALS:
    void keyboardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusVisibility();
    void setKeyboard(bool keyboard);

    bool m_keyboard = false;
};

} // namespace velmora

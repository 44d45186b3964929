/*
 * Turns application-wide input events into a single flag: a key press sets it, a mouse, touch or
 * pen press clears it. One object serves both C++ through instance() and QML through create(), and
 * it sees the events as a filter on the application object.
 */
#include "shared/widget/focus_visibility.h"

#include "utils/set_if_changed.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QQmlEngine>

namespace velmora {

FocusVisibility::FocusVisibility() {
    // The application must exist before the first instance() call: the constructor runs once, so a
    // filter not installed here is not installed later.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        // Gone with the application, whose filter list it leaves on the way.
        setParent(app);
    }
}

FocusVisibility* FocusVisibility::instance() {
    static FocusVisibility* visibility = new FocusVisibility;
    return visibility;
}

FocusVisibility* FocusVisibility::create(QQmlEngine*, QJSEngine*) {
    FocusVisibility* visibility = instance();
    // Marks the shared object as owned by C++, so that an engine being torn down does not delete
    // it.
    QQmlEngine::setObjectOwnership(visibility, QQmlEngine::CppOwnership);
    return visibility;
}

bool FocusVisibility::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A modifier alone (Ctrl held for a shortcut's click, say) says nothing yet.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt &&
            key != Qt::Key_Meta)
            setKeyboard(true);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setKeyboard(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusVisibility::setKeyboard(bool keyboard) {
    setIfChanged(this, m_keyboard, keyboard, &FocusVisibility::keyboardChanged);
}

} // namespace velmora

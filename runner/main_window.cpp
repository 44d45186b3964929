/*
 * Gives the window its title and sizes and centres it in the screen's available area; a window
 * without a screen keeps its position.
 */
#include "main_window.h"

#include <QScreen>
#include <QWindow>

namespace velmora {

void setUpMainWindow(QWindow& window) {
    window.setTitle(QStringLiteral("Velmora"));
    window.setMinimumSize(QSize(400, 640));
    window.resize(1280, 800);
    if (const QScreen* screen = window.screen()) {
        QRect frame(QPoint(), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.setPosition(frame.topLeft());
    }
}

} // namespace velmora

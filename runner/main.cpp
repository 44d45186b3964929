/*
 * Creates the application, one window and the host end of the secure-window channel, then has
 * appMain fill the window, which is shown only if that succeeds; otherwise the process exits with
 * 1.
 */
#include "main_window.h"
#include "secure_window_host.h"
#include "velmora_app.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    // QApplication, not QGuiApplication: the charts draw through a QGraphicsScene, which needs it.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvern"));
    QApplication::setOrganizationDomain(QStringLiteral("halvern.com"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setQuitOnLastWindowClosed(true);

    QQmlEngine engine;
    QQuickWindow window;
    velmora::setUpMainWindow(window);
    // Listens before appMain runs; declared after the window, so it is destroyed first.
    const velmora::SecureWindowHost secureWindow(window);
    if (!velmora::appMain(engine, window))
        return 1;
    window.show();
    return app.exec();
}

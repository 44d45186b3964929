#include "main_window.h"
#include "secure_window_host.h"
#include "velmora_app.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Halvern"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("halvern.com"));
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    QQmlEngine engine;
    QQuickWindow window;
    velmora::setUpMainWindow(window);
    const velmora::SecureWindowHost secureWindow(window);
    if (!velmora::appMain(engine, window))
        return 1;
    window.show();
    return app.exec();
}

#include "velmora_app.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    window.setTitle(QStringLiteral("Velmora"));
    window.setMinimumSize(QSize(400, 640));
    window.resize(1280, 800);
    if (!velmora::appMain(engine, window))
        return 1;
    window.show();
    return app.exec();
}

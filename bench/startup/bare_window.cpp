// The floor the start-up benchmark measures the host against: a bare Qt Quick Controls window
// with the host's application class, style and window size, linked to the same Qt modules. It
// prints the host's start-up trace line on its first frame, then asks the service once, as the
// host's start-up gate must: TLS set-up is part of any start that reaches the service.

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1280, 800);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/VelmoraBareWindow/BareWindow.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    root->setParent(&window);

    QNetworkAccessManager network;
    bool shown = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&shown, &network] {
        if (shown)
            return;
        shown = true;
        std::fprintf(stderr, "velmora-trace: frame /splash\n");
        // The gate's first call, in a turn of its own after the frame as the host makes it.
        QMetaObject::invokeMethod(
            &network,
            [&network] {
                QNetworkRequest request(
                    QUrl(QStringLiteral(VELMORA_API_BASE_URL "/auth/validate")));
                network.post(request, QByteArray());
            },
            Qt::QueuedConnection);
    });
    window.show();
    return app.exec();
}

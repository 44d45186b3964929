#include "velmora_app.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

bool appMain(QQmlEngine& engine, QQuickWindow& window) {
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent root(&engine, QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
    auto* item = qobject_cast<QQuickItem*>(root.create());
    if (!item) {
        qWarning().noquote() << root.errorString();
        return false;
    }
    item->setParentItem(window.contentItem());
    item->setParent(&window);
    return true;
}

} // namespace velmora

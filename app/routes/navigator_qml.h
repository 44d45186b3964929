/*
 * Gives QML one shared object for navigation, whose methods change the route stack and whose two
 * properties describe its top entry. Both properties use the same change signal, because a route's
 * name and arguments change together.
 */
#pragma once

#include "velmora_app.h"

#include <QCoro/QCoroQmlTask>

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// QML face of the application's navigator:
//     Navigator.toNamed("/book", item).then(function(result) { ... })
//     Navigator.offAllNamed("/auth-library"); Navigator.back(value)
//     Navigator.currentRoute, Navigator.arguments
class VELMORA_APP_EXPORT NavigatorQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY currentRouteChanged)
    Q_PROPERTY(QVariant arguments READ arguments NOTIFY currentRouteChanged)

public:
    explicit NavigatorQml(QObject* parent = nullptr);

    Q_INVOKABLE QCoro::QmlTask toNamed(const QString& name, const QVariant& arguments = {});
    Q_INVOKABLE void offAllNamed(const QString& name, const QVariant& arguments = {});
    Q_INVOKABLE void offNamed(const QString& name, const QVariant& arguments = {});
    Q_INVOKABLE void back(const QVariant& result = {});
    // Closes routes from the top until test(routeName) is true.
    Q_INVOKABLE void until(const QJSValue& test);

    QString currentRoute() const;
    QVariant arguments() const;

Q_SIGNALS:
    // Also sent when the name stays the same, as when offNamed() reopens the current route with
    // other arguments, so bindings to the arguments are refreshed too.
    void currentRouteChanged();
};

} // namespace velmora

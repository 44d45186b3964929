/*
 * Forwards QML's calls and property reads to Navigator::global() and keeps no route state itself.
 * The signal connected in the constructor is what makes QML bindings read the current route and
 * its arguments again.
 */
#include "routes/navigator_qml.h"

#include "routes/navigator.h"
#include "utils/detached_task.h"

namespace velmora {

NavigatorQml::NavigatorQml(QObject* parent) : QObject(parent) {
    connect(&Navigator::global(), &Navigator::currentRouteChanged, this,
            &NavigatorQml::currentRouteChanged);
}

QCoro::QmlTask NavigatorQml::toNamed(const QString& name, const QVariant& arguments) {
    // QML may drop the promise while the route is still open (at exit, say).
    return tracked(Navigator::global().toNamed(name, arguments));
}

void NavigatorQml::offAllNamed(const QString& name, const QVariant& arguments) {
    Navigator::global().offAllNamed(name, arguments);
}

void NavigatorQml::offNamed(const QString& name, const QVariant& arguments) {
    Navigator::global().offNamed(name, arguments);
}

void NavigatorQml::back(const QVariant& result) {
    Navigator::global().back(result);
}

// The answer is converted by JavaScript's rules: a test that returns nothing gives undefined,
// which counts as false, so routes close down to the bottom one.
void NavigatorQml::until(const QJSValue& test) {
    Navigator::global().until([callable = test](const QString& route) mutable {
        return callable.call({QJSValue(route)}).toBool();
    });
}

QString NavigatorQml::currentRoute() const {
    return Navigator::global().currentRoute();
}

QVariant NavigatorQml::arguments() const {
    return Navigator::global().arguments();
}

} // namespace velmora

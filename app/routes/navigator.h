#pragma once

#include "velmora_app.h"

// The navigator: a stack of named routes shown one at a time, without transitions.
//
// - toNamed(name, arguments): opens a route on top; the returned task gives the value that the
//   route hands back with back(value) (an empty value when it leaves otherwise). Opening the
//   route that is current does nothing.
// - offAllNamed(name): replaces the whole stack. The old pages and the registry instances that
//   belonged to their routes are removed before the new route's binding runs.
// - offNamed(name): replaces the current route in the same way.
// - back(value), until(test): close routes from the top.
// - A route's guards run first, then its binding, then its page is built; the route is already
//   current while its binding and page run, so what they make in the registry belongs to it.
// - Keys reach only the page on top, and not while one of its modal popups is open (PageKeys).
//
// A page reads its route from two optional properties that the navigator sets before the page's
// bindings run: `routeName` (string) and `routeArguments` (var). C++ code reads the same through
// currentRoute() and arguments(). QML uses the Navigator singleton (navigator_qml.h).

#include "routes/page_keys.h"
#include "routes/registry.h"
#include "routes/route_entry.h"
#include "routes/route_result.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace velmora {

class VELMORA_APP_EXPORT Navigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY currentRouteChanged)
    Q_PROPERTY(QVariant arguments READ arguments NOTIFY currentRouteChanged)

public:
    Navigator(Registry& registry, QList<RouteEntry> routes, QObject* parent = nullptr);
    ~Navigator() override;

    // The navigator of the application, over the route table given to useRouteTable().
    static Navigator& global();
    // The application's routes come from the composition root, which knows every screen; it
    // hands them in before the first use of global(). Returns true, for static initialisers.
    using RouteTable = std::function<QList<RouteEntry>()>;
    static bool useRouteTable(RouteTable table);

    // Pages are built in `host` with `engine`. Without a host the navigator keeps its stack and
    // runs guards and bindings but builds no pages.
    void attach(QQmlEngine* engine, QQuickItem* host);

    QCoro::Task<QVariant> toNamed(const QString& name, const QVariant& arguments = {});
    void offAllNamed(const QString& name, const QVariant& arguments = {});
    void offNamed(const QString& name, const QVariant& arguments = {});
    void back(const QVariant& result = {});
    void until(const std::function<bool(const QString& route)>& test);

    QString currentRoute() const;
    QVariant arguments() const;
    QStringList routeNames() const; // bottom first
    QQuickItem* currentPage() const;
    bool hasRoute(const QString& name) const { return m_routes.contains(name); }
    // Every route name of the table, sorted (tests walk all pages through it).
    QStringList tableNames() const;

Q_SIGNALS:
    void currentRouteChanged();

private:
    struct StackEntry {
        RouteKey key = 0;
        QString name;
        QVariant arguments;
        QPointer<QQuickItem> page;
        RouteResult result;
    };

    const RouteEntry* resolve(const QString& name) const;
    RouteResult enter(const RouteEntry& route, const QVariant& arguments);
    void buildPage(RouteKey key, const RouteEntry& route, const QVariant& arguments);
    void hidePage(QQuickItem* page);
    void popTop(const QVariant& result);
    void dropAll();
    void settle();
    QQmlComponent* component(const QUrl& url);
    void fitPages();

    Registry& m_registry;
    QHash<QString, RouteEntry> m_routes;
    QList<StackEntry> m_stack;
    RouteKey m_nextKey = 0;
    QQmlEngine* m_engine = nullptr;
    QPointer<QQuickItem> m_host;
    QHash<QUrl, QQmlComponent*> m_components;
    PageKeys m_keys;
};

} // namespace velmora

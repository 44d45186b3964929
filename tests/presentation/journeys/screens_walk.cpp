/*
 * Starts the signed-in app and opens its routes one at a time for a visitor. The constructor waits
 * for the shell; forEach then takes each name in the navigator's table through reopen, which
 * replaces the stack and settles before the visit.
 */
#include "screens_walk.h"
#include "service_settled.h"

#include "journey_library.h"

#include "routes/navigator.h"
#include "shared/reader/reader_route.h"

#include <QTest>

namespace journey {

// m_home is declared before m_app, so the folders exist when the app is built over them. `prepare`
// runs before the start, so the app's first requests already see its changes.
RouteWalk::RouteWalk(QSize size, const std::function<void(FakeService&)>& prepare)
    : m_app(signedInToLibrary(m_home)) {
    if (prepare)
        prepare(m_app->service());
    m_started = m_app->start(size);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->stack(), QStringList{QStringLiteral("/")}, 10000);
    settle();
}

QVariant RouteWalk::argumentOf(const QString& route) {
    // The lookup's result is dereferenced, so `prepare` has to leave buku-1 in the catalogue.
    if (route == QLatin1String("/book"))
        return QVariant::fromValue(catalogueItem(*m_app, QStringLiteral("buku-1")));
    if (route == QLatin1String("/read"))
        return QVariant::fromValue(velmora::ReaderRoute{.bookId = QStringLiteral("buku-1")});
    if (route == QLatin1String("/read-collection"))
        return QVariant::fromValue(velmora::ReaderRoute{.bookId = QStringLiteral("ba-buku-1")});
    return {};
}

void RouteWalk::forEach(const std::function<void(const QString& route)>& visit) {
    for (const QString& route : velmora::Navigator::global().tableNames()) {
        reopen(route);
        visit(route);
    }
}

void RouteWalk::reopen(const QString& route) {
    velmora::Navigator::global().offAllNamed(route, argumentOf(route));
    settle();
}

// A service that stays busy only logs a warning, and the walk goes on.
void RouteWalk::settle() {
    // Every answer given, so no screen is pictured or walked half loaded.
    if (!serviceSettled(m_app->service()))
        qWarning("the fake service still has requests in flight on %s", qPrintable(m_app->route()));
}

} // namespace journey

#pragma once

// A walk over every route of the table in the running app, signed in as the sample member of the
// sample library: each route is opened alone on the stack, with the argument a member's road
// gives it, and shown once it has come to rest. New routes are walked as soon as they are in the
// table.

#include "journey_app.h"

#include <QSize>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

namespace journey {

class RouteWalk {
public:
    // Starts the app on the shell in a window of `size`, over data and cache folders of its own;
    // `prepare` may change the service's sample data first.
    explicit RouteWalk(QSize size, const std::function<void(FakeService&)>& prepare = {});

    JourneyApp& app() { return *m_app; }
    bool started() const { return m_started; }

    // The argument `route` is opened with: a book, a reader's asset; none for the others.
    QVariant argumentOf(const QString& route);
    // Opens every route in turn and calls `visit` with its name once the screen rests. A guard
    // may send the member elsewhere: `visit` sees whatever is shown.
    void forEach(const std::function<void(const QString& route)>& visit);
    // Opens `route` alone on the stack again, with its argument, and waits until it rests.
    void reopen(const QString& route);
    // Waits until the shown route and the service's request log have stood still for a moment
    // (at most a few seconds: a page that keeps asking is shown as it is then).
    void settle();

private:
    QTemporaryDir m_home;
    std::unique_ptr<JourneyApp> m_app;
    bool m_started = false;
};

} // namespace journey

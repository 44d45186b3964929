/*
 * Keeps one process-wide handler, replaced by each setHandler call, and runs it from a zero-delay
 * timer.
 */
#include "shared/refresh/shelves_refresh.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora {

namespace {
std::function<void()>& handler() {
    static std::function<void()> instance;
    return instance;
}
} // namespace

void ShelvesRefresh::setHandler(std::function<void()> next) {
    handler() = std::move(next);
}

void ShelvesRefresh::request() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!handler() || !app)
        return;
    QTimer::singleShot(0, app, [] {
        // Tested again, since the handler may have been cleared between the request and this turn.
        if (handler())
            handler()();
    });
}

} // namespace velmora

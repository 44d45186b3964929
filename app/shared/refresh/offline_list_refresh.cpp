#include "shared/refresh/offline_list_refresh.h"

#include <QPointer>

namespace velmora {

namespace {
struct Answer {
    QPointer<QObject> owner;
    std::function<QCoro::Task<>()> handler;
};

Answer& answer() {
    static Answer instance;
    return instance;
}
} // namespace

void OfflineListRefresh::setHandler(QObject* owner, std::function<QCoro::Task<>()> handler) {
    answer() = Answer{owner, std::move(handler)};
}

QCoro::Task<> OfflineListRefresh::request() {
    if (!answer().owner || !answer().handler)
        co_return;
    // Named before it is awaited: QCoro's call of a std::function.
    auto handler = answer().handler;
    co_await handler();
}

} // namespace velmora

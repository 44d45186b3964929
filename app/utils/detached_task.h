#pragma once

#include <QDebug>

#include <QCoro/QCoroTask>

#include <exception>

namespace velmora {

namespace detail {
template <class T> QCoro::Task<> runDetached(QCoro::Task<T> task, const char* what) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qDebug().noquote() << what << "failed:" << e.what();
    } catch (...) {
        qDebug().noquote() << what << "failed";
    }
}
} // namespace detail

// Starts a task without waiting for it: it keeps running on the event loop after this returns,
// and its failure ends as a debug line instead of reaching the code that started it.
template <class T> void startDetached(QCoro::Task<T> task, const char* what = "Background task") {
    auto runner = detail::runDetached(std::move(task), what);
    Q_UNUSED(runner) // dropping a started task leaves the coroutine running to its end
}

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include <QDebug>

#include <QCoro/QCoroTask>

#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>

namespace velmora {

// Every task started without waiting is held here until it ends. A task still waiting when the
// process quits (an unanswered request, a polling timer, an open route) is pending work, not lost
// memory: its frame stays reachable from this list, so leak checks report only what is truly lost.
class VELMORA_APP_EXPORT PendingTasks {
public:
    static void add(const void* frame);
    static void remove(const void* frame);
    static std::size_t count();
};

namespace detail {
// co_await ownFrame() hands a coroutine its own handle without suspending it.
struct OwnFrame {
    std::coroutine_handle<> handle;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> self) noexcept {
        handle = self;
        return false;
    }
    std::coroutine_handle<> await_resume() const noexcept { return handle; }
};

// Holds a coroutine's frame in PendingTasks for as long as it lives.
struct PendingFrame {
    const void* frame;
    explicit PendingFrame(std::coroutine_handle<> self) : frame(self.address()) {
        PendingTasks::add(frame);
    }
    ~PendingFrame() { PendingTasks::remove(frame); }
    PendingFrame(const PendingFrame&) = delete;
    PendingFrame& operator=(const PendingFrame&) = delete;
};

template <class T> QCoro::Task<> runDetached(QCoro::Task<T> task, const char* what) {
    OwnFrame own; // named: GCC 12 mishandles a temporary awaited in a template
    const std::coroutine_handle<> self = co_await own;
    const PendingFrame pending(self);
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qDebug().noquote() << what << "failed:" << e.what();
    } catch (...) {
        qDebug().noquote() << what << "failed";
    }
}
} // namespace detail

// Wraps a task whose owner may drop it before it ends (a promise handed to QML, say): while it
// waits, its frame is pending work like a detached task's.
template <class T> QCoro::Task<T> tracked(QCoro::Task<T> task) {
    detail::OwnFrame own; // named: GCC 12 mishandles a temporary awaited in a template
    const std::coroutine_handle<> self = co_await own;
    const detail::PendingFrame pending(self);
    if constexpr (std::is_void_v<T>)
        co_await std::move(task);
    else
        co_return co_await std::move(task);
}

// Starts a task without waiting for it: it keeps running on the event loop after this returns,
// and its failure ends as a debug line instead of reaching the code that started it.
template <class T> void startDetached(QCoro::Task<T> task, const char* what = "Background task") {
    auto runner = detail::runDetached(std::move(task), what);
    Q_UNUSED(runner) // dropping a started task leaves the coroutine running to its end
}

} // namespace velmora

#pragma once

// The one way a test waits for a task: runs it to its end in a nested event loop and gives its
// value or rethrows its failure. (QCoro::waitFor never returns when the task throws, and waits
// without end for a task that never finishes; this fails the case instead.)

#include <QCoro/QCoroTask>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace wait_task_detail {

struct Nothing {};

// Shared with the running task: a task that outlives a timed-out wait writes here, not into a
// frame that is gone.
template <typename V> struct Outcome {
    bool done = false;
    std::exception_ptr error;
    std::optional<V> value;
    QPointer<QEventLoop> loop;

    void finish() {
        done = true;
        if (loop)
            loop->quit();
    }
};

template <typename T, typename V>
QCoro::Task<> capture(QCoro::Task<T> task, std::shared_ptr<Outcome<V>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value.emplace();
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finish();
}

} // namespace wait_task_detail

inline constexpr int kWaitTaskTimeoutMs = 60000;

template <typename T> T waitTask(QCoro::Task<T>&& task, int timeoutMs = kWaitTaskTimeoutMs) {
    using V = std::conditional_t<std::is_void_v<T>, wait_task_detail::Nothing, T>;
    auto outcome = std::make_shared<wait_task_detail::Outcome<V>>();
    auto runner = wait_task_detail::capture(std::move(task), outcome);
    if (!outcome->done) {
        QEventLoop loop;
        outcome->loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if (!outcome->done)
        throw std::runtime_error("task did not finish in time");
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}

template <typename T> T waitTask(QCoro::Task<T>& task, int timeoutMs = kWaitTaskTimeoutMs) {
    return waitTask(std::move(task), timeoutMs);
}

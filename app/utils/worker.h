#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

// Runs `work` on Qt's global thread pool and resumes the caller on its own thread with the
// result. Any exception comes back with its own type (QtConcurrent alone would wrap every
// exception that is not a QException, which would hide what went wrong). The result is moved out,
// never copied: a future's own copy would keep a parsed answer alive until Qt drops the future
// on this thread, and free it there.
template <typename Work, typename Result = std::invoke_result_t<Work>>
QCoro::Task<Result> onWorker(Work work) {
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr error;
    };
    auto outcome = std::make_shared<Outcome>();
    QFuture<void> done = QtConcurrent::run([work = std::move(work), outcome]() mutable {
        try {
            outcome->value.emplace(work());
        } catch (...) {
            outcome->error = std::current_exception();
        }
    });
    co_await done;
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    co_return std::move(*outcome->value);
}

// Frees `value` on Qt's global thread pool: thousands of parsed records take longer to free than
// a frame lasts. The value must own its data alone or share it only through atomic counts (Qt's
// containers and texts).
template <typename Value> void freeOnWorker(Value value) {
    QThreadPool::globalInstance()->start(
        [value = std::move(value)]() mutable { const Value gone = std::move(value); });
}

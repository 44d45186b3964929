/*
 * Lets plain, blocking test code wait for a coroutine. runTask keeps an Outcome on its own stack,
 * capture awaits the task and stores its value or exception there, and waitFor turns the event
 * loop until done is set or the time is up. Exceptions cross from the coroutine to the caller
 * through the stored pointer.
 */
#pragma once

// Runs a task to its end on the event loop (tests only): gives its value or rethrows its failure.

#include <QCoro/QCoroTask>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <stdexcept>

namespace velmora::test {

namespace detail {

template <class T> struct Outcome {
    bool done = false;
    std::exception_ptr error;
    std::optional<T> value;
};

// Fills the value type for tasks without a result, since std::optional<void> is not allowed.
struct Nothing {};

template <class T> QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T>* outcome) {
    try {
        outcome->value = co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    // Set last on both paths, so waitFor never sees done before the value or error is in place.
    outcome->done = true;
}

inline QCoro::Task<> capture(QCoro::Task<> task, Outcome<Nothing>* outcome) {
    try {
        co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

template <class O> void waitFor(const O& outcome, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!outcome.done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if (!outcome.done)
        throw std::runtime_error("task did not finish in time");
}

} // namespace detail

template <class T> T runTask(QCoro::Task<T> task, int timeoutMs = 10000) {
    detail::Outcome<T> outcome;
    auto runner = detail::capture(std::move(task), &outcome);
    detail::waitFor(outcome, timeoutMs);
    // waitFor returns normally only when the task is done without an error, so the value is
    // present here.
    return std::move(*outcome.value);
}

inline void runTask(QCoro::Task<> task, int timeoutMs = 10000) {
    detail::Outcome<detail::Nothing> outcome;
    auto runner = detail::capture(std::move(task), &outcome);
    detail::waitFor(outcome, timeoutMs);
}

} // namespace velmora::test

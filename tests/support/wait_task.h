#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

// Runs a task to its end in a nested event loop and returns its result or rethrows its failure.
// (QCoro::waitFor never returns when the task throws.)
template <typename T> T waitTask(QCoro::Task<T>&& task) {
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        auto guarded = [](QCoro::Task<T> t, std::exception_ptr& e) -> QCoro::Task<> {
            try {
                co_await t;
            } catch (...) {
                e = std::current_exception();
            }
        };
        QCoro::waitFor(guarded(std::move(task), error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> value;
        auto guarded = [](QCoro::Task<T> t, std::optional<T>& v,
                          std::exception_ptr& e) -> QCoro::Task<> {
            try {
                v.emplace(co_await t);
            } catch (...) {
                e = std::current_exception();
            }
        };
        QCoro::waitFor(guarded(std::move(task), value, error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
}

#pragma once

#include <QObject>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {

// Awaits a task on behalf of `context` and hands its result back only while `context` still
// exists: a screen controller removed with its route during the wait gets nullopt and stops.
//
//     const auto response = co_await whileAlive(this, login(...));
//     if (!response)
//         co_return;
template <class T>
requires(!std::is_void_v<T>) QCoro::Task<std::optional<T>> whileAlive(const QObject* context,
                                                                      QCoro::Task<T> task) {
    const QPointer<const QObject> alive(context);
    T result = co_await std::move(task);
    if (!alive)
        co_return std::nullopt;
    co_return std::optional<T>(std::move(result));
}

// The same for a task without a result: true while `context` still exists.
inline QCoro::Task<bool> whileAlive(const QObject* context, QCoro::Task<> task) {
    const QPointer<const QObject> alive(context);
    co_await std::move(task);
    co_return !alive.isNull();
}

} // namespace velmora

#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <QCoro/QCoroTask>

#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {

// An object its owner has let go of but not deleted yet (a screen controller whose route left
// the stack is deleted later): it and its children count as gone for whileAlive, so none of
// their steps sends anything once their screen is over.
inline void retire(QObject* object) {
    object->setProperty("velmoraRetired", true);
}

inline bool isRetired(const QObject* object) {
    for (; object; object = object->parent()) {
        if (object->property("velmoraRetired").toBool())
            return true;
    }
    return false;
}

// Awaits a task on behalf of `context` and hands its result back only while `context` still
// exists and is not retired: a screen controller removed with its route during the wait gets
// nullopt and stops. A result it no longer takes goes to `drop` (a large answer is freed on a
// worker there), else it is freed here.
//
//     const auto response = co_await whileAlive(this, login(...));
//     if (!response)
//         co_return;
template <class T, class Drop>
requires(!std::is_void_v<T>) QCoro::Task<std::optional<T>> whileAlive(const QObject* context,
                                                                      QCoro::Task<T> task,
                                                                      Drop drop) {
    const QPointer<const QObject> alive(context);
    T result = co_await std::move(task);
    if (!alive || isRetired(alive)) {
        drop(std::move(result));
        co_return std::nullopt;
    }
    co_return std::optional<T>(std::move(result));
}

template <class T>
requires(!std::is_void_v<T>) QCoro::Task<std::optional<T>> whileAlive(const QObject* context,
                                                                      QCoro::Task<T> task) {
    return whileAlive(context, std::move(task), [](T&&) {});
}

// The same for a task without a result: true while `context` still exists and is not retired.
inline QCoro::Task<bool> whileAlive(const QObject* context, QCoro::Task<> task) {
    const QPointer<const QObject> alive(context);
    co_await std::move(task);
    co_return alive && !isRetired(alive);
}

} // namespace velmora

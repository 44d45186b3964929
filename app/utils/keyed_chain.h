#pragma once

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QString>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

// Runs operations one after another per key, in the order they were issued, while different keys
// run side by side. An operation starts once the previous one of its key has ended, whatever its
// outcome; each caller gets its own result or failure. A key is held only while it has work.
class KeyedChain {
public:
    template <typename Action, typename T = typename std::invoke_result_t<Action>::value_type>
    QCoro::Task<T> run(QString key, Action action) {
        std::optional<QFuture<void>> previous;
        if (auto it = m_tails.constFind(key); it != m_tails.constEnd())
            previous = it->done;
        QPromise<void> done;
        done.start();
        const quint64 token = ++m_lastToken;
        m_tails.insert(key, Tail{done.future(), token});

        if (previous)
            co_await *previous; // tails only ever finish, they never fail

        std::exception_ptr error;
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await action();
                result = true;
            } else {
                result = co_await action();
            }
        } catch (...) {
            error = std::current_exception();
        }
        done.finish();
        if (auto it = m_tails.find(key); it != m_tails.end() && it->token == token)
            m_tails.erase(it);
        if (error)
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*result);
    }

    // Keys that still have pending or running work.
    qsizetype pendingKeys() const { return m_tails.size(); }

private:
    struct Tail {
        QFuture<void> done;
        quint64 token;
    };
    QHash<QString, Tail> m_tails;
    quint64 m_lastToken = 0;
};

#pragma once

#include "velmora_app.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariant>

#include <coroutine>
#include <memory>

namespace velmora {

// The value a pushed route hands back to the caller that opened it: set once, by back() with a
// value or as an empty value when the route leaves the stack otherwise.
class VELMORA_APP_EXPORT RouteResult {
public:
    RouteResult() : m_state(std::make_shared<State>()) {}

    void complete(const QVariant& value) {
        if (m_state->done)
            return;
        m_state->done = true;
        m_state->value = value;
        if (auto waiter = std::exchange(m_state->waiter, {})) {
            // Resume from the event loop, never in the middle of a navigation.
            QTimer::singleShot(0, QCoreApplication::instance(), [waiter] { waiter.resume(); });
        }
    }

    bool isDone() const { return m_state->done; }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->done; }
            void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
            QVariant await_resume() const { return state->value; }
        };
        return Awaiter{m_state};
    }

private:
    struct State {
        bool done = false;
        QVariant value;
        std::coroutine_handle<> waiter;
    };
    std::shared_ptr<State> m_state;
};

} // namespace velmora

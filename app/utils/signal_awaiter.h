#pragma once

#include <QObject>

#include <coroutine>

// co_await nextSignal(object, &Class::signal): resumes at the next emission of a signal without
// arguments. A one-shot connection is dropped by Qt before the slot runs, so the resumed
// coroutine may end and free this awaiter right away. (QCoro's own signal awaiter touches its
// state after resuming, which the sanitizers catch.)
template <class T> class NextSignal {
public:
    NextSignal(T* object, void (T::*signal)()) : m_object(object), m_signal(signal) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) {
        QObject::connect(
            m_object, m_signal, m_object, [waiting] { waiting.resume(); },
            Qt::SingleShotConnection);
    }
    void await_resume() const noexcept {}

private:
    T* m_object;
    void (T::*m_signal)();
};

template <class T> NextSignal<T> nextSignal(T* object, void (T::*signal)()) {
    return NextSignal<T>(object, signal);
}

#include "utils/first_frame.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <utility>

namespace velmora {

namespace {

struct Waiting {
    QPointer<QObject> context;
    bool needsContext = true;
    std::function<void()> work;
};

struct Hold {
    bool held = false;
    QList<Waiting> waiting;
    QTimer latest;

    Hold() {
        latest.setSingleShot(true);
        QObject::connect(&latest, &QTimer::timeout, [] { FirstFrame::release(); });
    }
};

Hold& hold() {
    static Hold* state = new Hold; // for the whole process, as the navigator
    return *state;
}

// Resumes its coroutine on release(), in its turn among the held work.
struct Shown {
    bool await_ready() const noexcept { return !hold().held; }
    void await_suspend(std::coroutine_handle<> waiter) {
        hold().waiting.append(Waiting{nullptr, false, [waiter] { waiter.resume(); }});
    }
    void await_resume() const noexcept {}
};

} // namespace

void FirstFrame::hold(std::chrono::milliseconds atMost) {
    Hold& state = velmora::hold();
    state.held = true;
    state.latest.start(atMost);
}

void FirstFrame::release() {
    Hold& state = velmora::hold();
    state.latest.stop();
    if (!state.held)
        return;
    state.held = false;
    // Work handed in by the work that runs now runs at once: nothing is held any more.
    const QList<Waiting> waiting = std::exchange(state.waiting, {});
    for (const Waiting& entry : waiting) {
        if (entry.context || !entry.needsContext)
            entry.work();
    }
}

bool FirstFrame::held() {
    return velmora::hold().held;
}

void FirstFrame::then(QObject* context, std::function<void()> work) {
    Hold& state = velmora::hold();
    if (!state.held) {
        work();
        return;
    }
    state.waiting.append(Waiting{context, true, std::move(work)});
}

QCoro::Task<> FirstFrame::shown() {
    co_await Shown{};
}

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

namespace velmora {

// Work the first screen does not need (the keychain, the disk, the network, warm-ups) waits until
// the window has shown that screen, so a start reaches the screen before it pays for them. The
// entry routine holds the work while it builds the first screen and lets it go on the window's
// first frame. Where nothing is held (a controller driven without a window), the work runs at
// once.
class VELMORA_APP_EXPORT FirstFrame {
public:
    // Holds what follows until release(), or `atMost` later: a window that never draws
    // (minimised at start, a renderer that fails) keeps nothing waiting for ever.
    static void hold(std::chrono::milliseconds atMost);
    // Runs what was held, in the order it was handed in.
    static void release();
    static bool held();

    // Runs `work` now when nothing is held, else on release(); not at all once `context` is gone.
    static void then(QObject* context, std::function<void()> work);
    // co_await FirstFrame::shown(): goes on at once when nothing is held, else on release(), in
    // its turn among the work handed in.
    static QCoro::Task<> shown();
};

} // namespace velmora

#pragma once

// How long this thread's event loop stalls while a step runs: the longest gap between ticks of a
// 16 ms timer. A window draws on this thread, so the longest gap is the longest the window froze.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace bench {

struct Stalls {
    double longestGapMs = 0; // the longest gap between two ticks (16 ms when nothing stalls)
    double totalMs = 0;      // from the start of the step to its end (or the time limit)
    bool ended = false;      // `done` held before the time limit
};

// Starts `step` from inside the event loop (so a step that blocks is measured too) and runs the
// loop until `done` holds or `limitMs` have passed, then for `afterMs` more (the frames that
// show the outcome).
inline Stalls measureStalls(const std::function<void()>& step, const std::function<bool()>& done,
                            int limitMs, int afterMs = 300) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    qint64 endedAt = -1;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(16);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (endedAt < 0 && (done() || now > qint64(limitMs) * 1000000))
            endedAt = now;
        if (endedAt >= 0 && now - endedAt >= qint64(afterMs) * 1000000)
            loop.quit();
    });
    tick.start();
    QTimer::singleShot(0, &loop, step);
    loop.exec();
    Stalls stalls;
    stalls.longestGapMs = double(longest) / 1e6;
    stalls.totalMs = double(endedAt) / 1e6;
    stalls.ended = done();
    return stalls;
}

} // namespace bench

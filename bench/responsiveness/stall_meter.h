#pragma once

// How long this thread's event loop stalls while a step runs: the longest gap between ticks of a
// 16 ms timer. A window draws on this thread, so the longest gap is the longest the window froze.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

// A moment on the clock every thread shares (another thread can say when its last byte left).
inline qint64 steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The CPU time this thread has used so far (a gap with little of it is the machine's load, not
// this thread's work).
inline qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Stalls {
    double longestGapMs = 0;   // the longest gap between two ticks (16 ms when nothing stalls)
    double totalMs = 0;        // from the start of the step to its end (or the time limit)
    bool ended = false;        // `done` held before the time limit
    std::vector<qint64> ticks; // when each tick came, on steadyNowNs()'s clock
    std::vector<qint64> cpu;   // this thread's CPU time at each tick

    struct Gap {
        double ms = 0;
        double cpuMs = 0; // of it, on this thread's CPU
    };
    // The longest gap that ends after `fromNs` (a gap under way at that moment counts whole).
    Gap longestGapFrom(qint64 fromNs) const { return longestGapBetween(fromNs, ticks.back()); }
    // The longest gap that ends after `fromNs` and starts before `toNs`.
    Gap longestGapBetween(qint64 fromNs, qint64 toNs) const {
        size_t longest = 0;
        for (size_t i = 1; i < ticks.size(); ++i) {
            if (ticks[i] > fromNs && ticks[i - 1] < toNs &&
                (longest == 0 || ticks[i] - ticks[i - 1] > ticks[longest] - ticks[longest - 1]))
                longest = i;
        }
        if (longest == 0)
            return {};
        return {double(ticks[longest] - ticks[longest - 1]) / 1e6,
                double(cpu[longest] - cpu[longest - 1]) / 1e6};
    }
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
    std::vector<qint64> ticks{steadyNowNs()};
    std::vector<qint64> cpu{threadCpuNs()};
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(16);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        ticks.push_back(steadyNowNs());
        cpu.push_back(threadCpuNs());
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
    stalls.ticks = std::move(ticks);
    stalls.cpu = std::move(cpu);
    return stalls;
}

} // namespace bench

#pragma once

// When a window presents its frames, the spread of the intervals between them, and the time the
// window's GUI and render threads worked for each frame.

#include <QQuickWindow>
#include <QThread>

#include <ctime>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <vector>

namespace bench {

struct FrameFigures {
    double medianMs = 0;
    double p99Ms = 0;
    double longestMs = 0;
    int frames = 0;
};

// The intervals' median, 99th percentile (nearest rank) and longest, in milliseconds.
inline FrameFigures frameFigures(std::vector<double> intervalsMs) {
    FrameFigures figures;
    figures.frames = int(intervalsMs.size());
    if (intervalsMs.empty())
        return figures;
    std::sort(intervalsMs.begin(), intervalsMs.end());
    const size_t n = intervalsMs.size();
    figures.medianMs =
        n % 2 ? intervalsMs[n / 2] : (intervalsMs[n / 2 - 1] + intervalsMs[n / 2]) / 2;
    figures.p99Ms = intervalsMs[std::min(n - 1, size_t(std::ceil(0.99 * double(n))) - 1)];
    figures.longestMs = intervalsMs.back();
    return figures;
}

// The time a thread worked (its CPU time) for each frame presented, in milliseconds: the GUI
// thread's (animations, bindings, models, polish, the scene graph's sync) and the render thread's
// (sync and rendering). On a render loop without a thread of its own both are the one thread's.
struct ThreadTimes {
    std::vector<double> guiMs;
    std::vector<double> renderMs;
    bool oneThread = false;
};

// Adds the intervals of another pass to `to`.
inline void append(std::vector<double>& to, const std::vector<double>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

inline void append(ThreadTimes& to, const ThreadTimes& more) {
    append(to.guiMs, more.guiMs);
    append(to.renderMs, more.renderMs);
    to.oneThread = to.oneThread || more.oneThread;
}

// A thread's CPU time so far, in milliseconds.
inline double cpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Notes every frame the window presents while it is running, with the CPU time of the GUI thread
// (the one that makes the clock) and of the thread that presents the frame (the render thread's
// signal, so it is read under a lock).
class FrameClock {
public:
    explicit FrameClock(QQuickWindow& window) : m_guiThread(QThread::currentThread()) {
        pthread_getcpuclockid(pthread_self(), &m_guiClock);
        m_connection = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_running)
                    return;
                m_frames.push_back(std::chrono::steady_clock::now());
                m_guiCpu.push_back(cpuMs(m_guiClock));
                m_renderCpu.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID));
                m_oneThread = QThread::currentThread() == m_guiThread;
            },
            Qt::DirectConnection);
    }
    ~FrameClock() { QObject::disconnect(m_connection); }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    void start() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.clear();
        m_guiCpu.clear();
        m_renderCpu.clear();
        m_running = true;
    }
    // Stops and gives the intervals between the frames seen, in milliseconds.
    std::vector<double> stop() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        std::vector<double> intervals;
        for (size_t i = 1; i < m_frames.size(); ++i)
            intervals.push_back(
                std::chrono::duration<double, std::milli>(m_frames[i] - m_frames[i - 1]).count());
        return intervals;
    }
    // After stop(): each thread's time for each frame but the first, in milliseconds.
    ThreadTimes threadTimes() const {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ThreadTimes times;
        times.oneThread = m_oneThread;
        for (size_t i = 1; i < m_frames.size(); ++i) {
            times.guiMs.push_back(m_guiCpu[i] - m_guiCpu[i - 1]);
            times.renderMs.push_back(m_renderCpu[i] - m_renderCpu[i - 1]);
        }
        return times;
    }

private:
    QThread* m_guiThread;
    clockid_t m_guiClock{};
    QMetaObject::Connection m_connection;
    mutable std::mutex m_mutex;
    bool m_running = false;
    bool m_oneThread = false;
    std::vector<std::chrono::steady_clock::time_point> m_frames;
    std::vector<double> m_guiCpu;
    std::vector<double> m_renderCpu;
};

} // namespace bench

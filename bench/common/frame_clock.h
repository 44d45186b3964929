#pragma once

// When a window presents its frames, and the spread of the intervals between them.

#include <QQuickWindow>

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

// Adds the intervals of another pass to `to`.
inline void append(std::vector<double>& to, const std::vector<double>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Notes every frame the window presents while it is running (the render thread's signal, so it
// is read under a lock).
class FrameClock {
public:
    explicit FrameClock(QQuickWindow& window) {
        m_connection = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const std::lock_guard<std::mutex> lock(m_mutex);
                if (m_running)
                    m_frames.push_back(std::chrono::steady_clock::now());
            },
            Qt::DirectConnection);
    }
    ~FrameClock() { QObject::disconnect(m_connection); }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    void start() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.clear();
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

private:
    QMetaObject::Connection m_connection;
    std::mutex m_mutex;
    bool m_running = false;
    std::vector<std::chrono::steady_clock::time_point> m_frames;
};

} // namespace bench

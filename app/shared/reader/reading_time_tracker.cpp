#include "shared/reader/reading_time_tracker.h"

namespace velmora {

ReadingTimeTracker::ReadingTimeTracker(std::shared_ptr<ReaderClock> clock, QObject* parent)
    : QObject(parent), m_clock(std::move(clock)) {
    // A coarse timer may fire up to 5% early, and the fifth tick would then miss 5 s.
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(tickMs);
    connect(&m_ticker, &QTimer::timeout, this, &ReadingTimeTracker::tick);
}

void ReadingTimeTracker::start() {
    m_startedAt = m_clock->monotonicMs();
    m_elapsedMs = 0;
    m_ticker.start();
}

void ReadingTimeTracker::tick() {
    m_elapsedMs = m_clock->monotonicMs() - m_startedAt;
}

std::optional<qint64> ReadingTimeTracker::pageLeft() {
    const qint64 seconds = m_elapsedMs / 1000;
    start();
    if (seconds < reportFromSeconds)
        return std::nullopt;
    return seconds;
}

} // namespace velmora

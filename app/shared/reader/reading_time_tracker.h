#pragma once

#include "velmora_app.h"

#include "shared/reader/reader_clock.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace velmora {

// Time spent on the page being read. A precise 1 s ticker refreshes the elapsed time, and a page
// left is worth a report only from 5 whole seconds as of the last tick: a page left after 4.99 s
// is not reported, one left after 5.5 s is reported as 5.
class VELMORA_APP_EXPORT ReadingTimeTracker : public QObject {
    Q_OBJECT

public:
    static constexpr int tickMs = 1000;
    static constexpr qint64 reportFromSeconds = 5;

    explicit ReadingTimeTracker(std::shared_ptr<ReaderClock> clock, QObject* parent = nullptr);

    // Starts counting the page now shown.
    void start();
    void stop() { m_ticker.stop(); }
    bool isRunning() const { return m_ticker.isActive(); }
    // Refreshes the elapsed time from the clock (the ticker's work).
    void tick();
    // The page is left: restarts the counting and gives the whole seconds worth a report.
    std::optional<qint64> pageLeft();
    qint64 elapsedMs() const { return m_elapsedMs; }

private:
    std::shared_ptr<ReaderClock> m_clock;
    QTimer m_ticker;
    qint64 m_startedAt = 0;
    qint64 m_elapsedMs = 0;
};

} // namespace velmora

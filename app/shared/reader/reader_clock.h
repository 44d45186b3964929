#pragma once

#include "velmora_app.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace velmora {

// The readers' time: a monotonic clock for time spent on a page and the wall clock for the
// moment a report names. Tests hand in a clock they move by hand.
class VELMORA_APP_EXPORT ReaderClock {
public:
    virtual ~ReaderClock() = default;
    // Milliseconds on a clock that never jumps.
    virtual qint64 monotonicMs() const = 0;
    virtual QDateTime now() const = 0;
};

class VELMORA_APP_EXPORT SystemReaderClock final : public ReaderClock {
public:
    SystemReaderClock() { m_timer.start(); }
    qint64 monotonicMs() const override { return m_timer.elapsed(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer m_timer;
};

} // namespace velmora

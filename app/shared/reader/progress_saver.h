#pragma once

#include "velmora_app.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace velmora {

// Saves reading progress 2 s after the last new furthest page, so a run of quick page turns
// writes once; a pending save is written at once when the reader closes.
class VELMORA_APP_EXPORT ProgressSaver : public QObject {
    Q_OBJECT

public:
    static constexpr int delayMs = 2000;

    explicit ProgressSaver(std::function<void()> save, QObject* parent = nullptr);

    void schedule() { m_timer.start(); }
    bool isPending() const { return m_timer.isActive(); }
    // Writes a pending save now; nothing when none is pending.
    void flush();
    void cancel() { m_timer.stop(); }
    // Tests shorten the wait.
    void setDelay(int ms) { m_timer.setInterval(ms); }

private:
    std::function<void()> m_save;
    QTimer m_timer;
};

} // namespace velmora

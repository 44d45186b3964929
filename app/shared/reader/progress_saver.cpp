/*
 * Debounces a save callback with a single-shot timer, whose running state marks a pending save.
 */
#include "shared/reader/progress_saver.h"

namespace velmora {

ProgressSaver::ProgressSaver(std::function<void()> save, QObject* parent)
    : QObject(parent), m_save(std::move(save)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_save(); });
}

void ProgressSaver::flush() {
    if (!m_timer.isActive())
        return;
    // Stopped first so the timeout cannot save a second time.
    m_timer.stop();
    m_save();
}

} // namespace velmora

#pragma once

class QWindow;

namespace velmora {

// Keeps the window out of screenshots, screen recordings and screen sharing (or lets it be
// captured again). Returns false where the platform offers no way to do so.
bool applyCaptureExclusion(QWindow& window, bool excluded);

} // namespace velmora

#pragma once

class QWindow;

namespace velmora {

// Title "Velmora", at least 400 by 640, first 1280 by 800, centred on its screen.
void setUpMainWindow(QWindow& window);

} // namespace velmora

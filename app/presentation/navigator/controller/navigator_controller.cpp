/*
 * Handles the shell's back request: another tab returns to the first, while the first tab asks for
 * a second press before the application quits.
 */
#include "presentation/navigator/controller/navigator_controller.h"

#include "utils/notices.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora {

NavigatorController::NavigatorController(QObject* parent)
    : Controller(parent), m_clock([] { return std::chrono::steady_clock::now(); }),
      // Queued, so that the request that led here finishes first.
      m_closeApp([] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }) {}

void NavigatorController::back() {
    if (m_tabs.index() != 0) {
        m_tabs.jumpTo(0);
        return;
    }
    if (konfirmasiKeluar())
        m_closeApp();
}

bool NavigatorController::konfirmasiKeluar() {
    const auto now = m_clock();
    // After a refusal at 10.0 s, a press at 11.9 s closes; one at 12.0 s is refused and opens a
    // new window.
    if (m_lastRefused && now - *m_lastRefused < kExitWindow)
        return true;
    m_lastRefused = now;
    showToast();
    return false;
}

} // namespace velmora

/*
 * Sorts the window's size into a class and picks layout values by it. Resizes of the tracked
 * window reach setWindowSize() through update(), and the properties share one change signal.
 */
#include "shared/layout/responsive_helper.h"

#include "utils/set_if_changed.h"

#include <limits>

namespace velmora {

ResponsiveHelper* ResponsiveHelper::instance() {
    static ResponsiveHelper* helper = new ResponsiveHelper;
    return helper;
}

ResponsiveHelper* ResponsiveHelper::create(QQmlEngine*, QJSEngine*) {
    ResponsiveHelper* helper = instance();
    // Without this the engine could delete the shared helper, leaving instance() with a dangling
    // pointer.
    QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
    return helper;
}

void ResponsiveHelper::trackWindow(QWindow* window) {
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    // Tracking null stops the updates and keeps the last class.
    if (!window)
        return;
    connect(window, &QWindow::widthChanged, this, &ResponsiveHelper::update);
    connect(window, &QWindow::heightChanged, this, &ResponsiveHelper::update);
    update();
}

void ResponsiveHelper::setWindowSize(const QSizeF& size) {
    m_size = size;
    const WindowSize::Class next = WindowSize::fromSize(m_size);
    setIfChanged(this, m_class, next, &ResponsiveHelper::windowSizeChanged);
}

void ResponsiveHelper::update() {
    if (m_window)
        setWindowSize(m_window->size());
}

double ResponsiveHelper::responsive(double desktop, double mobile, double tablet) const {
    return isDesktop() ? desktop : isTablet() ? tablet : mobile;
}

// Mind the order desktop, mobile, tablet: (4, 2, 3) gives 3 on a medium window.
int ResponsiveHelper::getCrossAxisCount(int desktop, int mobile, int tablet) const {
    return isDesktop() ? desktop : isTablet() ? tablet : mobile;
}

int ResponsiveHelper::getHorizontalPadding() const {
    return isDesktop() ? 24 : isTablet() ? 20 : 16;
}

double ResponsiveHelper::maxWidthFor(double width) const {
    return isMobile() ? std::numeric_limits<double>::infinity() : width;
}

} // namespace velmora

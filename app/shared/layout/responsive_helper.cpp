#include "shared/layout/responsive_helper.h"

#include <limits>

namespace velmora {

ResponsiveHelper* ResponsiveHelper::instance() {
    static ResponsiveHelper* helper = new ResponsiveHelper;
    return helper;
}

ResponsiveHelper* ResponsiveHelper::create(QQmlEngine*, QJSEngine*) {
    ResponsiveHelper* helper = instance();
    QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
    return helper;
}

void ResponsiveHelper::trackWindow(QWindow* window) {
    if (window_)
        disconnect(window_, nullptr, this, nullptr);
    window_ = window;
    if (!window)
        return;
    connect(window, &QWindow::widthChanged, this, &ResponsiveHelper::update);
    connect(window, &QWindow::heightChanged, this, &ResponsiveHelper::update);
    update();
}

void ResponsiveHelper::setWindowSize(const QSizeF& size) {
    size_ = size;
    const WindowSize::Class next = WindowSize::fromSize(size_);
    if (next != class_) {
        class_ = next;
        emit windowSizeChanged();
    }
}

void ResponsiveHelper::update() {
    if (window_)
        setWindowSize(window_->size());
}

double ResponsiveHelper::responsive(double desktop, double mobile, double tablet) const {
    return isDesktop() ? desktop : isTablet() ? tablet : mobile;
}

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

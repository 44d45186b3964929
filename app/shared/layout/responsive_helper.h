#pragma once

#include "velmora_app.h"

#include "shared/layout/window_size.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Values per size class of the main window (the one the entry routine hands to trackWindow).
// QML reads each value as a property (ResponsiveHelper.isMobile, .horizontalPadding,
// .bookColumns, ...), never through a call: a binding that calls a C++ function is not
// evaluated again when the window changes class, and would keep the size it was built at.
class VELMORA_APP_EXPORT ResponsiveHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(velmora::WindowSize::Class windowSize READ windowSize NOTIFY windowSizeChanged)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY windowSizeChanged)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY windowSizeChanged)
    Q_PROPERTY(bool isDesktop READ isDesktop NOTIFY windowSizeChanged)
    Q_PROPERTY(int horizontalPadding READ getHorizontalPadding NOTIFY windowSizeChanged)
    // Columns of the grids of book cards: 4 expanded, 3 medium, 2 compact.
    Q_PROPERTY(int bookColumns READ bookColumns NOTIFY windowSizeChanged)
    // Columns of the category tiles: 8 expanded, 6 medium, 4 compact.
    Q_PROPERTY(int categoryColumns READ categoryColumns NOTIFY windowSizeChanged)
    // The banners' height: 250 expanded, 200 medium, 150 compact.
    Q_PROPERTY(double bannerHeight READ bannerHeight NOTIFY windowSizeChanged)
    // The share of the width one slide of the banner carousel takes: 0.6, 0.7, 0.8.
    Q_PROPERTY(double bannerFraction READ bannerFraction NOTIFY windowSizeChanged)

public:
    static ResponsiveHelper* instance();
    static ResponsiveHelper* create(QQmlEngine*, QJSEngine*);

    // Follows this window's size from now on.
    void trackWindow(QWindow* window);
    // Sets the size directly (tests, or before there is a window).
    void setWindowSize(const QSizeF& size);

    WindowSize::Class windowSize() const { return m_class; }
    bool isMobile() const { return m_class == WindowSize::Compact; }
    bool isTablet() const { return m_class == WindowSize::Medium; }
    bool isDesktop() const { return m_class == WindowSize::Expanded; }

    // The value for the current class. For C++ only: QML reads the properties above.
    double responsive(double desktop, double mobile, double tablet) const;
    int getCrossAxisCount(int desktop, int mobile, int tablet) const;
    // 24 expanded, 20 medium, 16 compact.
    int getHorizontalPadding() const;
    // The given width, or no limit (Infinity) on a compact window.
    double maxWidthFor(double width) const;

    int bookColumns() const { return getCrossAxisCount(4, 2, 3); }
    int categoryColumns() const { return getCrossAxisCount(8, 4, 6); }
    double bannerHeight() const { return responsive(250, 150, 200); }
    double bannerFraction() const { return responsive(0.6, 0.8, 0.7); }

Q_SIGNALS:
    void windowSizeChanged();

private:
    ResponsiveHelper() = default;
    void update();

    QPointer<QWindow> m_window;
    QSizeF m_size{1280, 800};
    WindowSize::Class m_class = WindowSize::Expanded;
};

} // namespace velmora

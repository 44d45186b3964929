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
// QML: ResponsiveHelper.isMobile, ResponsiveHelper.responsive(desktop, mobile, tablet),
// ResponsiveHelper.horizontalPadding, ...
class VELMORA_APP_EXPORT ResponsiveHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(velmora::WindowSize::Class windowSize READ windowSize NOTIFY windowSizeChanged)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY windowSizeChanged)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY windowSizeChanged)
    Q_PROPERTY(bool isDesktop READ isDesktop NOTIFY windowSizeChanged)
    Q_PROPERTY(int horizontalPadding READ getHorizontalPadding NOTIFY windowSizeChanged)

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

    Q_INVOKABLE double responsive(double desktop, double mobile, double tablet) const;
    Q_INVOKABLE int getCrossAxisCount(int desktop, int mobile, int tablet) const;
    // 24 expanded, 20 medium, 16 compact.
    Q_INVOKABLE int getHorizontalPadding() const;
    // The given width, or no limit (Infinity) on a compact window.
    Q_INVOKABLE double maxWidthFor(double width) const;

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

#pragma once

#include "velmora_app.h"

#include "routes/controller.h"
#include "theme/app_colors.h"

#include <QColor>
#include <QQmlEngine>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmora {

// The theme: light, dark or the system's appearance, kept in the preference "theme_mode".
// Registered once at start; in QML it is the ThemeController singleton:
//     color: ThemeController.colors.textPrimary
// `colors` moves to the new palette over 200 ms when the theme changes; `palette` is the
// palette of the current theme at once.
class VELMORA_APP_EXPORT ThemeController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)
    Q_PROPERTY(velmora::AppColors colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(velmora::AppColors palette READ palette NOTIFY isDarkChanged)
    Q_PROPERTY(QColor seedColor READ seedColor NOTIFY isDarkChanged)
    Q_PROPERTY(QColor tenantColor READ tenantColor NOTIFY tenantColorChanged)

public:
    enum ThemeMode { System, Light, Dark };
    Q_ENUM(ThemeMode)

    static constexpr QRgb kLightSeed = 0xFF2B57AE;
    static constexpr QRgb kDarkSeed = 0xFF3C83CD;
    static constexpr int kChangeMs = 200;

    // systemIsDark: whether the platform's appearance is dark (asked again when it may change).
    // Not default-constructible on purpose: QML must take the registered one through create().
    explicit ThemeController(std::function<bool()> systemIsDark, QObject* parent = nullptr);

    // The registered controller.
    static ThemeController& to();
    // For QML: the registered controller (registered here if the entry routine did not).
    static ThemeController* create(QQmlEngine*, QJSEngine*);
    static bool platformIsDark();

    QCoro::Task<> onInit() override;

    ThemeMode themeMode() const { return m_mode; }
    bool isDark() const;
    AppColors colors() const { return m_shown; }
    AppColors palette() const { return isDark() ? AppColors::dark() : AppColors::light(); }
    QColor seedColor() const { return QColor::fromRgba(isDark() ? kDarkSeed : kLightSeed); }
    QColor tenantColor() const { return m_tenant; }

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void setDark(bool dark);
    // Shows the mode at once, then stores it.
    QCoro::Task<> setMode(ThemeMode mode);
    Q_INVOKABLE QColor setTenantColor();

    // Colour helpers for views.
    Q_INVOKABLE QColor calculateLuminance(const QColor& background) const;
    Q_INVOKABLE QColor kategoriWarna(const QString& nama) const;
    // Black or white, whichever stands out from both colours (a focus ring's colour).
    Q_INVOKABLE static QColor standingOutFrom(const QColor& first, const QColor& second);
    // A role colour seen through: the same colour at `opacity` (0 to 1), for tints, rings and
    // dimmed grounds.
    Q_INVOKABLE static QColor translucent(const QColor& color, qreal opacity);

    // The platform's appearance may have changed.
    void refreshSystemAppearance();

Q_SIGNALS:
    void themeModeChanged();
    void isDarkChanged();
    void colorsChanged();
    void tenantColorChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> restore();
    void applyMode(ThemeMode mode);
    void followTheme();

    std::function<bool()> m_systemIsDark;
    bool m_systemDark = false;
    ThemeMode m_mode = System;
    QColor m_tenant = QColor::fromRgba(kLightSeed);
    AppColors m_shown;
    AppColors m_from;
    AppColors m_to;
    QVariantAnimation m_animation;
    bool m_lastDark = false;
};

} // namespace velmora

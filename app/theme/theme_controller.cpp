/*
 * Resolves the chosen mode and the platform's appearance into one dark-or-light answer, and fades
 * the shown colours when that answer flips. Stored modes, user choices and platform changes all
 * end in followTheme(), which compares against m_lastDark. Storage is read and written
 * asynchronously, and its failures leave a usable theme.
 */
#include "theme/theme_controller.h"

#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "theme/color_helpers.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace velmora {

namespace {

const QString kThemeModeKey = QStringLiteral("theme_mode");

QString storedName(ThemeController::ThemeMode mode) {
    switch (mode) {
    case ThemeController::Dark:
        return QStringLiteral("dark");
    case ThemeController::Light:
        return QStringLiteral("light");
    case ThemeController::System:
        // System leaves the switch for the shared return, which also covers values outside the
        // enum.
        break;
    }
    return QStringLiteral("system");
}

} // namespace

ThemeController::ThemeController(std::function<bool()> systemIsDark, QObject* parent)
    : Controller(parent), m_systemIsDark(std::move(systemIsDark)) {
    // The order matters: isDark() and palette() both depend on m_systemDark. Seeding m_lastDark
    // and m_shown here means the first applyMode() fades only if the stored mode looks different.
    m_systemDark = m_systemIsDark();
    m_lastDark = isDark();
    m_shown = palette();
    m_animation.setDuration(kChangeMs);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    // The animation runs a plain fraction from 0 to 1; the colours are computed from m_from and
    // m_to on each step.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_shown = m_from.lerp(m_to, value.toDouble());
        Q_EMIT colorsChanged();
    });
    if (qGuiApp)
        qGuiApp->installEventFilter(this);
}

ThemeController& ThemeController::to() {
    return Registry::global().find<ThemeController>();
}

ThemeController* ThemeController::create(QQmlEngine*, QJSEngine*) {
    Registry& registry = Registry::global();
    ThemeController* controller =
        registry.isRegistered<ThemeController>()
            ? &registry.find<ThemeController>()
            : &registry.put(std::make_unique<ThemeController>(&ThemeController::platformIsDark));
    // Keeps the QML engine from deleting an object that the registry holds.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

bool ThemeController::platformIsDark() {
    // Judges by the window background: lightness runs from 0 to 255, and 128 already counts as
    // light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QCoro::Task<> ThemeController::onInit() {
    // Detached, so initialisation does not wait for the preference to be read.
    startDetached(restore(), "Reading the theme mode");
    co_return;
}

QCoro::Task<> ThemeController::restore() {
    ThemeMode mode = System;
    try {
        const std::optional<QString> stored =
            co_await SharedPreferencesManager::readPref<QString>(kThemeModeKey);
        // An absent or unknown value matches neither name and leaves the mode at System.
        if (stored == QLatin1String("dark"))
            mode = Dark;
        else if (stored == QLatin1String("light"))
            mode = Light;
    } catch (const std::exception& e) {
        qDebug() << "Theme mode unreadable, using the system's:" << e.what();
    }
    applyMode(mode);
}

bool ThemeController::isDark() const {
    return m_mode == Dark || (m_mode == System && m_systemDark);
}

void ThemeController::toggle() {
    setDark(!isDark());
}

void ThemeController::setDark(bool dark) {
    startDetached(setMode(dark ? Dark : Light), "Storing the theme mode");
}

QCoro::Task<> ThemeController::setMode(ThemeMode mode) {
    // Applied before the write, so the view does not wait for storage.
    applyMode(mode);
    // The choice holds for this run even when it cannot be kept (a full disk): the member is told.
    try {
        co_await SharedPreferencesManager::writePref(kThemeModeKey, storedName(mode));
    } catch (const PreferenceStoreError& e) {
        qWarning().noquote() << "Theme mode not stored:" << e.what();
        showSnackbarGagal(QStringLiteral("Pengaturan tidak dapat disimpan di perangkat ini. "
                                         "Periksa ruang penyimpanan lalu coba lagi."));
    }
}

QColor ThemeController::setTenantColor() {
    const QColor color = QColor::fromRgba(kLightSeed);
    // Bindings on tenantColor are notified through setIfChanged, which takes the signal along with
    // the member.
    setIfChanged(this, m_tenant, color, &ThemeController::tenantColorChanged);
    return m_tenant;
}

QColor ThemeController::calculateLuminance(const QColor& background) const {
    // The namespace is spelled out because the unqualified name would find this method and
    // recurse.
    return velmora::calculateLuminance(background);
}

QColor ThemeController::standingOutFrom(const QColor& first, const QColor& second) {
    return velmora::standingOutFrom(first, second);
}

QColor ThemeController::kategoriWarna(const QString& nama) const {
    return KategoriWarna::dari(nama);
}

QColor ThemeController::translucent(const QColor& color, qreal opacity) {
    QColor seen = color;
    // Replaces the colour's own alpha rather than scaling it; an opacity of 1.5 is clamped to 1.0.
    seen.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return seen;
}

void ThemeController::refreshSystemAppearance() {
    m_systemDark = m_systemIsDark();
    followTheme();
}

bool ThemeController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        refreshSystemAppearance();
    // The event is only observed: passing it on lets the base class decide whether it goes
    // further.
    return Controller::eventFilter(watched, event);
}

void ThemeController::applyMode(ThemeMode mode) {
    setIfChanged(this, m_mode, mode, &ThemeController::themeModeChanged);
    // Called even when the mode is unchanged; followTheme() itself decides whether anything
    // visible differs.
    followTheme();
}

void ThemeController::followTheme() {
    const bool dark = isDark();
    // Only a flip between dark and light starts a fade. Going from System to Dark on a dark
    // platform changes themeMode, but isDark stays true and this returns.
    if (!setIfChanged(this, m_lastDark, dark, &ThemeController::isDarkChanged))
        return;
    // Starts from the colours on screen, not from the old palette: a toggle halfway through a fade
    // turns back from the mixed colours without a jump.
    m_from = m_shown;
    m_to = palette();
    // start() has no effect on a running animation, so it is stopped first to restart from 0.
    m_animation.stop();
    m_animation.start();
}

} // namespace velmora

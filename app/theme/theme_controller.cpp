#include "theme/theme_controller.h"

#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "theme/color_helpers.h"
#include "utils/detached_task.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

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
        break;
    }
    return QStringLiteral("system");
}

} // namespace

ThemeController::ThemeController(std::function<bool()> systemIsDark, QObject* parent)
    : Controller(parent), systemIsDark_(std::move(systemIsDark)) {
    systemDark_ = systemIsDark_();
    lastDark_ = isDark();
    shown_ = palette();
    animation_.setDuration(kChangeMs);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shown_ = from_.lerp(to_, value.toDouble());
        emit colorsChanged();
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
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

bool ThemeController::platformIsDark() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QCoro::Task<> ThemeController::onInit() {
    startDetached(restore(), "Reading the theme mode");
    co_return;
}

QCoro::Task<> ThemeController::restore() {
    ThemeMode mode = System;
    try {
        const std::optional<QString> stored =
            co_await SharedPreferencesManager::readPref<QString>(kThemeModeKey);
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
    return mode_ == Dark || (mode_ == System && systemDark_);
}

void ThemeController::toggle() {
    setDark(!isDark());
}

void ThemeController::setDark(bool dark) {
    startDetached(setMode(dark ? Dark : Light), "Storing the theme mode");
}

QCoro::Task<> ThemeController::setMode(ThemeMode mode) {
    applyMode(mode);
    co_await SharedPreferencesManager::writePref(kThemeModeKey, storedName(mode));
}

QColor ThemeController::setTenantColor() {
    const QColor color = QColor::fromRgba(kLightSeed);
    if (tenant_ != color) {
        tenant_ = color;
        emit tenantColorChanged();
    }
    return tenant_;
}

QColor ThemeController::calculateLuminance(const QColor& background) const {
    return velmora::calculateLuminance(background);
}

QColor ThemeController::kategoriWarna(const QString& nama) const {
    return KategoriWarna::dari(nama);
}

void ThemeController::refreshSystemAppearance() {
    systemDark_ = systemIsDark_();
    followTheme();
}

bool ThemeController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        refreshSystemAppearance();
    return Controller::eventFilter(watched, event);
}

void ThemeController::applyMode(ThemeMode mode) {
    if (mode_ != mode) {
        mode_ = mode;
        emit themeModeChanged();
    }
    followTheme();
}

void ThemeController::followTheme() {
    const bool dark = isDark();
    if (dark == lastDark_)
        return;
    lastDark_ = dark;
    emit isDarkChanged();
    from_ = shown_;
    to_ = palette();
    animation_.stop();
    animation_.start();
}

} // namespace velmora

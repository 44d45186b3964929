#include "presentation/splash/controller/splash_controller.h"

#include "api/api_response.h"
#include "presentation/splash/controller/validation_with_timeout.h"
#include "routes/navigator.h"
#include "services/shared_preferences_manager.h"
#include "theme/app_theme.h"
#include "utils/app_info.h"
#include "utils/detached_task.h"
#include "utils/first_frame.h"
#include "utils/notifier.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace velmora {

namespace {
std::chrono::milliseconds g_validationTimeout = SplashController::defaultValidationTimeout;
}

SplashController::SplashController(QObject* parent) : Controller(parent) {}

void SplashController::setValidationTimeout(std::chrono::milliseconds timeout) {
    g_validationTimeout = timeout;
}

std::chrono::milliseconds SplashController::validationTimeout() {
    return g_validationTimeout;
}

QString SplashController::lastUpdatedAt() const {
    if (!m_lastValidate || !m_lastValidate->version || !m_lastValidate->version->macos)
        return {};
    return m_lastValidate->version->macos->updatedAt.value_or(QString());
}

QString SplashController::versionName() const {
    return AppInfo::versionName();
}

bool SplashController::checkUpdateStatus(const AuthValidate& result) {
    const qint64 local = AppInfo::versionCode();
    if (!result.version || !result.version->macos || !result.version->macos->versionCode)
        return false;
    return local < *result.version->macos->versionCode;
}

QCoro::Task<> SplashController::onInit() {
    QPointer<SplashController> self(this);
    // The decision reaches the keychain and the network: the splash is on screen first.
    co_await FirstFrame::shown();
    if (!self)
        co_return;
    m_certificateRefused = false;
    setGateState(ButtonState::Loading);
    bool failed = false;
    try {
        co_await _putuskanTujuan();
    } catch (const std::exception& e) {
        qDebug().noquote() << "Start-up decision failed:" << e.what();
        failed = true;
    }
    // co_await is not allowed inside a handler; the dialog follows here.
    if (failed && self)
        co_await _tampilkanDialogGagal();
}

QCoro::Task<> SplashController::_putuskanTujuan() {
    QPointer<SplashController> self(this);
    APIResponse<AuthValidate> response = co_await validateWithTimeout(validationTimeout());
    if (!self)
        co_return;

    if (!response.data) {
        m_certificateRefused = response.isCertificateError();
        if (response.isConnectionError())
            co_await _tampilkanDialogGagal();
        else
            Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
        co_return;
    }

    m_lastValidate = *response.data;
    emit lastValidateChanged();
    if (checkUpdateStatus(*m_lastValidate)) {
        Navigator::global().offAllNamed(QStringLiteral("/update"));
        co_return;
    }

    // The library's colour is read for the theme, which keeps its fixed seed for now.
    co_await SharedPreferencesManager::readPref<QString>(QStringLiteral("color"));
    co_await AppTheme::changePerpusTheme();
    const auto isLogin =
        co_await SharedPreferencesManager::readPref<bool>(QStringLiteral("isLogin"));
    if (!self)
        co_return;
    Navigator::global().offAllNamed(isLogin.value_or(false) ? QStringLiteral("/")
                                                            : QStringLiteral("/auth-library"));
}

QCoro::Task<> SplashController::_tampilkanDialogGagal() {
    QPointer<SplashController> self(this);
    // The dialog is the gate's last way out: a theme step that fails (the same step may be what
    // failed the decision) must not leave the splash waiting for ever.
    try {
        co_await SharedPreferencesManager::readPref<QString>(QStringLiteral("color"));
        co_await AppTheme::changePerpusTheme();
    } catch (const std::exception& e) {
        qDebug().noquote() << "Theme before the error dialog failed:" << e.what();
    }
    if (self)
        setErrorDialogOpen(true);
}

QString SplashController::errorText() const {
    const QString choices =
        QStringLiteral("Tunggu beberapa saat lalu tekan \"Muat Ulang\", atau Anda ingin masuk ke "
                       "mode offline? tekan \"Mode Offline\"");
    const QString offline =
        QStringLiteral("Sistem sedang dalam pemeliharaan, atau periksa koneksi Anda. ") + choices;
    return m_certificateRefused
               ? QString::fromUtf8(kCertificateMessage) + QLatin1Char(' ') + choices
               : offline;
}

void SplashController::muatUlang() {
    // Everything on screen goes, the notice included, before the decision runs again.
    setErrorDialogOpen(false);
    Notifier::instance()->dismiss();
    startDetached(onInit(), "Start-up decision");
}

void SplashController::modeOffline() {
    setErrorDialogOpen(false);
    Navigator::global().offAllNamed(QStringLiteral("/offline"));
}

void SplashController::setGateState(ButtonState state) {
    if (m_gateState == state)
        return;
    m_gateState = state;
    emit gateStateChanged();
}

void SplashController::setErrorDialogOpen(bool open) {
    if (m_errorDialogOpen == open)
        return;
    m_errorDialogOpen = open;
    emit errorDialogOpenChanged();
}

} // namespace velmora

/*
 * Runs the start-up decision as a chain of coroutines: wait for the first frame, validate under a
 * time limit, then replace the route with the update screen, the shell or the library selection.
 * Connection errors and exceptions end in an error dialog instead, whose two choices rerun the
 * decision or go offline. Coroutines can resume after the controller is gone, so members are
 * touched only after a liveness check.
 */
#include "presentation/splash/controller/splash_controller.h"

#include "api/api_response.h"
#include "presentation/splash/controller/validation_with_timeout.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/release_info.h"
#include "theme/app_theme.h"
#include "utils/app_info.h"
#include "utils/detached_task.h"
#include "utils/first_frame.h"
#include "utils/notifier.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace velmora {

namespace {
// Shared by the whole process and read at the start of each decision, so a change does not affect
// a wait already running.
std::chrono::milliseconds g_validationTimeout = SplashController::defaultValidationTimeout;
}

SplashController::SplashController(QObject* parent) : Controller(parent) {
    // The gate decides again whenever its screen comes back (the offline library's back).
    Navigator& navigator = Navigator::global();
    // m_left starts false, so the first showing of "/splash" does not start a second decision
    // beside the initial one. Going from "/splash" to "/offline" sets it, and coming back then
    // runs onInit() once.
    connect(&navigator, &Navigator::currentRouteChanged, this, [this, &navigator] {
        const bool shown = navigator.currentRoute() == QLatin1String("/splash");
        if (shown && m_left)
            startDetached(onInit(), "Start-up decision");
        m_left = !shown;
    });
}

void SplashController::setValidationTimeout(std::chrono::milliseconds timeout) {
    g_validationTimeout = timeout;
}

std::chrono::milliseconds SplashController::validationTimeout() {
    return g_validationTimeout;
}

QString SplashController::lastUpdatedAt() const {
    // The version block and its macOS part may each be missing; the result is then an empty
    // string, as it is for a missing date.
    if (!m_lastValidate || !m_lastValidate->version || !m_lastValidate->version->macos)
        return {};
    return m_lastValidate->version->macos->updatedAt.value_or(QString());
}

QString SplashController::versionName() const {
    return AppInfo::versionName();
}

// With local code 41, a published 42 gives true and 41 gives false. A missing code counts as no
// update, so the gate goes on to the sign-in check.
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
    // Cleared for each run, or a refusal from an earlier attempt would still choose the text of
    // the next dialog.
    m_certificateRefused = false;
    setGateState(ButtonState::Loading);
    bool failed = false;
    try {
        co_await decideRoute();
    } catch (const std::exception& e) {
        qDebug().noquote() << "Start-up decision failed:" << e.what();
        failed = true;
    }
    // co_await is not allowed inside a handler; the dialog follows here.
    if (failed && self)
        co_await showErrorDialog();
}

QCoro::Task<> SplashController::decideRoute() {
    // An empty result ends the decision before any member is used.
    auto answered = co_await whileAlive(this, validateWithTimeout(validationTimeout()));
    if (!answered)
        co_return;
    APIResponse<AuthValidate>& response = *answered;

    if (!response.data) {
        // Must be set before the dialog opens: errorText depends on it but is only announced by
        // errorDialogOpenChanged.
        m_certificateRefused = response.isCertificateError();
        // A time-out arrives here as a connection error too. Other answers without data lead to
        // the library selection.
        if (response.isConnectionError())
            co_await showErrorDialog();
        else
            Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
        co_return;
    }

    // Stored first, because both the signal's readers and lastUpdatedAt() below take the date from
    // this member.
    m_lastValidate = *response.data;
    Q_EMIT lastValidateChanged();
    if (Registry& registry = Registry::global(); registry.isRegistered<ReleaseInfo>())
        registry.find<ReleaseInfo>().setUpdatedAt(lastUpdatedAt());
    // Comes before the sign-in is read, so an available update takes precedence for signed-in and
    // signed-out members alike.
    if (checkUpdateStatus(*m_lastValidate)) {
        Navigator::global().offAllNamed(QStringLiteral("/update"));
        co_return;
    }

    // The library's colour is read for the theme, which keeps its fixed seed for now.
    co_await SharedPreferencesManager::readPref<QString>(QStringLiteral("color"));
    co_await AppTheme::changePerpusTheme();
    auto read = SharedPreferencesManager::readPref<bool>(QStringLiteral("isLogin"));
    // Two optionals are nested: the outer one is empty when the wait was abandoned, the inner one
    // when no value is stored, which counts as signed out.
    const auto isLogin = co_await whileAlive(this, std::move(read));
    if (!isLogin)
        co_return;
    Navigator::global().offAllNamed(isLogin->value_or(false) ? QStringLiteral("/")
                                                             : QStringLiteral("/auth-library"));
}

QCoro::Task<> SplashController::showErrorDialog() {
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
    // Leaving "/splash" sets m_left through the route connection, which is what makes a later
    // return decide again.
    Navigator::global().offAllNamed(QStringLiteral("/offline"));
}

void SplashController::setGateState(ButtonState state) {
    setIfChanged(this, m_gateState, state, &SplashController::gateStateChanged);
}

void SplashController::setErrorDialogOpen(bool open) {
    setIfChanged(this, m_errorDialogOpen, open, &SplashController::errorDialogOpenChanged);
}

} // namespace velmora

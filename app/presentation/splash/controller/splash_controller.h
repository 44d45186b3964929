#pragma once

#include "api/auth/model/model_auth_validate.h"
#include "routes/controller.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace velmora {

// The start-up gate: validates the stored sign-in, checks for a newer release and sends the
// member to the update screen, the shell or the library selection. It lives for the whole
// process; the error dialog's retry runs it again, and so does the splash shown once more (the
// offline library's back button).
class VELMORA_APP_EXPORT SplashController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the start-up route's binding")
    Q_PROPERTY(ButtonStates::Value gateState READ gateState NOTIFY gateStateChanged)
    Q_PROPERTY(bool errorDialogOpen READ errorDialogOpen NOTIFY errorDialogOpenChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorDialogOpenChanged)
    Q_PROPERTY(QString lastUpdatedAt READ lastUpdatedAt NOTIFY lastValidateChanged)
    Q_PROPERTY(QString versionName READ versionName CONSTANT)

public:
    // How long the gate waits for the validation answer.
    static constexpr std::chrono::milliseconds defaultValidationTimeout{12000};

    explicit SplashController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;

    ButtonState gateState() const { return m_gateState; }
    bool errorDialogOpen() const { return m_errorDialogOpen; }
    // The error dialog's text: the service away or this device offline, or a refused
    // certificate (which going offline and back does not mend).
    QString errorText() const;
    const std::optional<AuthValidate>& lastValidate() const { return m_lastValidate; }
    // The service's macOS release date of the last validation, for the about screen.
    QString lastUpdatedAt() const;

    // The running release's name, shown under the logo.
    QString versionName() const;

    // Whether the service knows a newer macOS release than the running one.
    static bool checkUpdateStatus(const AuthValidate& result);

    // Tests shorten the wait; the application keeps the default.
    static void setValidationTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds validationTimeout();

    // The error dialog's two choices.
    Q_INVOKABLE void muatUlang();
    Q_INVOKABLE void modeOffline();

Q_SIGNALS:
    void gateStateChanged();
    void errorDialogOpenChanged();
    void lastValidateChanged();

private:
    QCoro::Task<> decideRoute();
    QCoro::Task<> showErrorDialog();
    void setGateState(ButtonState state);
    void setErrorDialogOpen(bool open);

    ButtonState m_gateState = ButtonState::Enable;
    std::optional<AuthValidate> m_lastValidate;
    bool m_errorDialogOpen = false;
    bool m_certificateRefused = false;
    // Another screen replaced the splash since the gate last ran.
    bool m_left = false;
};

} // namespace velmora

#pragma once

#include "api/auth/model/model_auth_profile.h"
#include "routes/controller.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QVariant>

#include <optional>

namespace velmora {

// The signed-in member's profile (and with it the token balance), shared by every screen that
// shows or refreshes it, and the sign-out.
class VELMORA_APP_EXPORT ProfileController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered at start as a shared controller")
    Q_PROPERTY(QVariant profile READ profileMap NOTIFY profileChanged)
    Q_PROPERTY(ButtonStates::Value logoutState READ logoutState NOTIFY logoutStateChanged)
    Q_PROPERTY(bool isPhotoBusy READ isPhotoBusy NOTIFY isPhotoBusyChanged)

public:
    explicit ProfileController(QObject* parent = nullptr);

    // Loads the profile, then completes the base start; other screens call it to refresh.
    QCoro::Task<> onInit() override;

    const std::optional<AuthProfile>& profile() const { return m_profile; }
    // The profile as its wire map for the views; null until the first load succeeded.
    QVariant profileMap() const;
    // The loaded profile's name; empty before the first load.
    QString namaProfil() const;
    ButtonState logoutState() const { return m_logoutState; }
    bool isPhotoBusy() const { return m_isPhotoBusy; }

    QCoro::Task<> muatProfil();
    QCoro::Task<> logout();
    Q_INVOKABLE void keluar();

signals:
    void profileChanged();
    void logoutStateChanged();
    void isPhotoBusyChanged();

private:
    void setLogoutState(ButtonState state);

    std::optional<AuthProfile> m_profile;
    ButtonState m_logoutState = ButtonState::Enable;
    bool m_isPhotoBusy = false;
};

} // namespace velmora

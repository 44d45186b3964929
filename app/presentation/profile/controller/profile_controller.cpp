#include "presentation/profile/controller/profile_controller.h"

#include "api/api_response.h"
#include "api/auth/data/auth_logout.h"
#include "api/auth/data/auth_profile.h"
#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "routes/navigator.h"
#include "services/auth_storage.h"
#include "shared/widget/notices.h"
#include "theme/app_theme.h"
#include "utils/detached_task.h"

#include <QPointer>

namespace velmora {

ProfileController::ProfileController(QObject* parent) : Controller(parent) {}

QCoro::Task<> ProfileController::onInit() {
    co_await muatProfil();
}

QVariant ProfileController::profileMap() const {
    return m_profile ? wire::toVariant(wire::write(*m_profile)) : QVariant();
}

QString ProfileController::namaProfil() const {
    return m_profile ? m_profile->nama.value_or(QString()) : QString();
}

QCoro::Task<> ProfileController::muatProfil() {
    QPointer<ProfileController> self(this);
    const auto response = co_await authProfile();
    if (!self)
        co_return;
    if (response.data) {
        m_profile = *response.data;
        emit profileChanged();
    } else if (response.isConnectionError()) {
        showSnackbarGagal(QStringLiteral("Terjadi kesalahan koneksi"));
    } else {
        showSnackbarGagal(response.message(),
                          QStringLiteral("Error %1").arg(response.statusCode.value_or(0)));
    }
}

QCoro::Task<> ProfileController::logout() {
    QPointer<ProfileController> self(this);
    setLogoutState(ButtonState::Loading);
    // The service's answer does not matter: the member is signed out locally in any case.
    co_await ::logout();
    co_await AppTheme::changePerpusTheme();
    co_await clearAuthStorage();
    if (self)
        setLogoutState(ButtonState::Enable);
    Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
}

void ProfileController::keluar() {
    startDetached(logout(), "Sign-out");
}

void ProfileController::setLogoutState(ButtonState state) {
    if (m_logoutState == state)
        return;
    m_logoutState = state;
    emit logoutStateChanged();
}

} // namespace velmora

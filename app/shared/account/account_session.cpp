#include "shared/account/account_session.h"

#include "api/auth/data/auth_change_password.h"
#include "api/auth/data/auth_logout.h"
#include "api/user/data/hapus_akun.h"
#include "routes/navigator.h"
#include "services/auth_storage.h"
#include "services/shared_preferences_manager.h"
#include "theme/app_theme.h"
#include "utils/detached_task.h"
#include "utils/notices.h"

#include <QDebug>

#include <exception>

namespace velmora {

QCoro::Task<> AccountSession::signOut() {
    // The service's answer does not matter: the member is signed out here in any case.
    co_await ::logout();
    co_await endSignIn();
}

QCoro::Task<APIResponse<wire::Json>> AccountSession::deleteAccount() {
    auto response = co_await hapusAkunSaya();
    if (response.data) {
        // No sign-out call: the account is gone on the service, only the local state remains.
        const bool cleared = co_await endSignIn();
        if (cleared)
            showSnackbarSukses(QStringLiteral("Akun Anda sudah dihapus"));
    }
    co_return response;
}

QCoro::Task<APIResponse<AuthChangePassword>> AccountSession::changePassword(QString currentDigest,
                                                                            QString newDigest) {
    auto response = co_await ::changePassword(std::move(currentDigest), std::move(newDigest));
    if (response.data) {
        QString access;
        if (response.data->token && response.data->token->accessToken)
            access = *response.data->token->accessToken;
        startDetached(SharedPreferencesManager::writePref(QStringLiteral("access"), access),
                      "Access token write");
        showSnackbarSukses(QStringLiteral("Berhasil mengganti Password"));
    }
    co_return response;
}

QCoro::Task<bool> AccountSession::endSignIn() {
    co_await AppTheme::changePerpusTheme();
    bool cleared = true;
    try {
        co_await clearAuthStorage();
    } catch (const std::exception& e) {
        // "isLogin" went first and is false; the tokens stay in a keychain that refused.
        qWarning() << "Sign-in not cleared:" << e.what();
        cleared = false;
    }
    Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
    if (!cleared)
        showSnackbarGagal(storageNoticeText);
    co_return cleared;
}

} // namespace velmora

#pragma once

#include "api/api_response.h"
#include "api/auth/model/model_auth_change_password.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

#include <QString>

namespace velmora {

// The steps that end or change the member's session: sign-out, account deletion, password
// change. They belong to no screen: once started, each runs to its end whether or not the screen
// that asked for it is still shown. A screen awaits the result only for its own updates.
// Registered for the whole run by the start-up bindings.
class VELMORA_APP_EXPORT AccountSession {
public:
    // Shown when the sign-in could not be removed from a locked or missing system keychain.
    static inline const QString storageNoticeText =
        QStringLiteral("Anda sudah keluar, tetapi data masuk belum terhapus dari penyimpanan aman "
                       "sistem. Buka kunci keychain lalu coba lagi.");

    // Signs out at the service (its answer does not matter), then here, and shows the library
    // selection in every case.
    QCoro::Task<> signOut();

    // Deletes the member's account at the service. On success the sign-in ends here, the library
    // selection replaces every screen and the member is told; a failure changes nothing.
    QCoro::Task<APIResponse<wire::Json>> deleteAccount();

    // Sends the two password digests. On success the answer's access token ("" when it holds
    // none) replaces the stored one and the member is told; the refresh token stays.
    QCoro::Task<APIResponse<AuthChangePassword>> changePassword(QString currentDigest,
                                                                QString newDigest);

private:
    // The local end of a sign-in: default theme colour, tokens cleared, the library selection
    // (with the storage notice when the keychain refused). False when the tokens stayed.
    QCoro::Task<bool> endSignIn();
};

} // namespace velmora

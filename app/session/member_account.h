#pragma once

#include "velmora_app.h"

#include "api/api_response.h"
#include "api/auth/data/auth_update_profile.h"
#include "api/auth/model/model_auth_change_password.h"
#include "api/transaksi/model/model_pinjam.h"
#include "api/transaksi/model/model_sewa.h"
#include "api/voucher/model/model_redeem.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace velmora {

// The steps that change the member's account or data: sign-out, account deletion, password
// change, the profile and reading interests, the photo, borrowing, renting and redeeming a
// voucher. They belong to no screen: once started, each runs to its end, the session's profile
// loaded again after a change, whether or not the screen that asked for it is still shown. A screen
// awaits the result only for its own updates. Registered for the whole run by the start-up
// bindings.
class VELMORA_APP_EXPORT MemberAccount : public QObject {
    Q_OBJECT

public:
    // Shown when the sign-in could not be removed from a locked or missing system keychain.
    static inline const QString storageNoticeText =
        QStringLiteral("Anda sudah keluar, tetapi data masuk belum terhapus dari penyimpanan aman "
                       "sistem. Buka kunci keychain lalu coba lagi.");

    using QObject::QObject;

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

    // Sends the profile changes (the form, or the reading interests); on success the session's
    // profile is loaded again before the answer is handed back.
    QCoro::Task<APIResponse<AuthProfile>> updateProfile(UpdateProfileInput input);
    // Replaces or removes the photo; on success as updateProfile.
    QCoro::Task<APIResponse<wire::Json>> changePhoto(QString filePath);
    QCoro::Task<APIResponse<wire::Json>> removePhoto();

    // Borrows a library copy (of the catalogue book idBuku) or rents a book. On success
    // collectionChanged is emitted, the service is asked again whether the member holds idBuku
    // (holdingChecked), and once it has answered the profile (the token balance) loads again.
    // The answer is handed back at once; the rest runs on without the caller.
    QCoro::Task<APIResponse<ModelPinjam>> borrow(QString idBukuPerpustakaan, QString idBuku);
    QCoro::Task<APIResponse<ModelSewa>> rent(QString idBuku, QString idSkemaSewa);

    // Redeems a voucher code as typed. On success the profile (the token balance) loads again,
    // not awaited.
    QCoro::Task<APIResponse<Redeem>> redeemVoucher(QString kode);

Q_SIGNALS:
    // A sign-in ends here, before its tokens are cleared.
    void signInEnding();
    // A book joined the member's collection.
    void collectionChanged();
    // The check after a borrowing or rental: whether the member holds this catalogue book.
    void holdingChecked(const QString& idBuku, bool held);

private:
    // The local end of a sign-in: signInEnding, tokens cleared, the library selection (with the
    // storage notice when the keychain refused). False when the tokens stayed.
    QCoro::Task<bool> endSignIn();
    void holdingsChanged(QString idBuku);
    QCoro::Task<> checkHoldingThenProfile(QString idBuku);
};

} // namespace velmora

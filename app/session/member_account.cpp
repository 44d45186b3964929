/*
 * Carries out the member's account actions as coroutines: each starts with one service call,
 * changes local state on an answer that carries data, and hands that same answer back. Signing out
 * is the exception, as it ends the sign-in whatever the service said. Profile and photo changes
 * await the session's reload before they return, while borrowing, renting and vouchers leave it
 * running detached, so their callers get the answer sooner. signOut and deleteAccount share
 * endSignIn, which signals first, then clears the stored sign-in and then navigates.
 */
#include "session/member_account.h"

#include "api/auth/data/auth_change_password.h"
#include "api/auth/data/auth_logout.h"
#include "api/auth/data/auth_update_foto_profil.h"
#include "api/koleksi/data/check_collection.h"
#include "api/transaksi/data/pinjam_create_one.h"
#include "api/transaksi/data/sewa_create_one.h"
#include "api/user/data/hapus_akun.h"
#include "api/voucher/data/redeem_voucher.h"
#include "routes/navigator.h"
#include "services/auth_storage.h"
#include "services/shared_preferences_manager.h"
#include "session/member_session.h"
#include "utils/detached_task.h"
#include "utils/notices.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace velmora {

namespace {

// Loads the session's profile again, when there is a session.
QCoro::Task<> reloadProfile() {
    if (QPointer<MemberSession> member = memberSession())
        co_await member->reload();
}

} // namespace

QCoro::Task<> MemberAccount::signOut() {
    // The service's answer does not matter: the member is signed out here in any case.
    co_await ::logout();
    // The result can be dropped here: when the tokens stay, endSignIn has already shown its own
    // notice.
    co_await endSignIn();
}

QCoro::Task<APIResponse<wire::Json>> MemberAccount::deleteAccount() {
    auto response = co_await hapusAkunSaya();
    if (response.data) {
        // No sign-out call: the account is gone on the service, only the local state remains.
        const bool cleared = co_await endSignIn();
        // Without this test the member would see the success message on top of the storage notice.
        // The answer goes back with its data in both cases, because the account itself is deleted.
        if (cleared)
            showSnackbarSukses(QStringLiteral("Akun Anda sudah dihapus"));
    }
    co_return response;
}

QCoro::Task<APIResponse<AuthChangePassword>> MemberAccount::changePassword(QString currentDigest,
                                                                           QString newDigest) {
    // The leading :: selects the free function; without it the name would find this method, which
    // would then call itself.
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

QCoro::Task<APIResponse<AuthProfile>> MemberAccount::updateProfile(UpdateProfileInput input) {
    auto response = co_await updateYourProfile(std::move(input));
    // The caller's wait covers both requests. A reload that fails shows its own notice and leaves
    // this answer as it was.
    if (response.data)
        co_await reloadProfile();
    co_return response;
}

QCoro::Task<APIResponse<wire::Json>> MemberAccount::changePhoto(QString filePath) {
    auto response = co_await updateFotoProfil(std::move(filePath));
    if (response.data)
        co_await reloadProfile();
    co_return response;
}

QCoro::Task<APIResponse<wire::Json>> MemberAccount::removePhoto() {
    auto response = co_await deleteFotoProfil();
    if (response.data)
        co_await reloadProfile();
    co_return response;
}

QCoro::Task<APIResponse<ModelPinjam>> MemberAccount::borrow(QString idBukuPerpustakaan,
                                                            QString idBuku) {
    // Turns null if this object is destroyed while the request is out. The answer lives in the
    // coroutine and is still returned; the signals and the follow-up are what is skipped.
    QPointer<MemberAccount> self(this);
    auto response = co_await pinjamCreateOne(std::move(idBukuPerpustakaan));
    if (self && response.data)
        holdingsChanged(std::move(idBuku));
    co_return response;
}

QCoro::Task<APIResponse<ModelSewa>> MemberAccount::rent(QString idBuku, QString idSkemaSewa) {
    QPointer<MemberAccount> self(this);
    // idBuku is copied into the call, not moved, because holdingsChanged needs it once the answer
    // is in.
    auto response = co_await sewaCreateOne(idBuku, std::move(idSkemaSewa));
    if (self && response.data)
        holdingsChanged(std::move(idBuku));
    co_return response;
}

QCoro::Task<APIResponse<Redeem>> MemberAccount::redeemVoucher(QString kode) {
    auto response = co_await ::redeemVoucher(std::move(kode));
    if (response.data)
        startDetached(reloadProfile(), "Profile reload after a voucher");
    co_return response;
}

void MemberAccount::holdingsChanged(QString idBuku) {
    // Goes out before the holding check starts; CollectionController answers it by loading its
    // list again.
    Q_EMIT collectionChanged();
    startDetached(checkHoldingThenProfile(std::move(idBuku)), "Holding check and profile refresh");
}

// The profile waits for the check: the balance is asked for once the service counts the book.
QCoro::Task<> MemberAccount::checkHoldingThenProfile(QString idBuku) {
    QPointer<MemberAccount> self(this);
    const auto check = co_await checkCollection(idBuku);
    // The object may have been destroyed during the check, and emitting a signal would then touch
    // freed memory.
    if (!self)
        co_return;
    Q_EMIT holdingChecked(idBuku, check.data.has_value());
    startDetached(reloadProfile(), "Profile refresh");
}

QCoro::Task<bool> MemberAccount::endSignIn() {
    Q_EMIT signInEnding();
    bool cleared = true;
    try {
        co_await clearAuthStorage();
    } catch (const std::exception& e) {
        // "isLogin" went first and is false; the tokens stay in a keychain that refused.
        qWarning() << "Sign-in not cleared:" << e.what();
        cleared = false;
    }
    // Reached after a clean run and after a caught failure alike, which is why the catch block
    // sets a flag and does not return.
    Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
    if (!cleared)
        showSnackbarGagal(storageNoticeText);
    co_return cleared;
}

} // namespace velmora

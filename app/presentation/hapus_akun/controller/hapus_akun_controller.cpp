#include "presentation/hapus_akun/controller/hapus_akun_controller.h"

#include "api/pesan_galat.h"
#include "api/user/data/hapus_akun.h"
#include "routes/navigator.h"
#include "services/auth_storage.h"
#include "theme/app_theme.h"
#include "utils/detached_task.h"
#include "utils/notices.h"

#include <QPointer>

namespace velmora {

void HapusAkunController::hapusSekarang() {
    if (m_hapusState == ButtonState::Loading)
        return;
    startDetached(hapus(), "Account deletion");
}

QCoro::Task<> HapusAkunController::hapus() {
    QPointer<HapusAkunController> self(this);
    setHapusState(ButtonState::Loading);
    const auto response = co_await hapusAkunSaya();
    if (!self)
        co_return;
    setHapusState(ButtonState::Enable);
    if (!response.data) {
        if (response.isConnectionError())
            showSnackbarGagal(QStringLiteral("Terjadi kesalahan koneksi"));
        else
            showSnackbarGagal(
                pesanGalat(response.error).value_or(QStringLiteral("Akun gagal dihapus")),
                QStringLiteral("Error %1").arg(response.statusCode.value_or(0)));
        co_return;
    }
    // No sign-out call: the account is gone on the service, only the local state remains.
    co_await AppTheme::changePerpusTheme();
    co_await clearAuthStorage();
    Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
    showSnackbarSukses(QStringLiteral("Akun Anda sudah dihapus"));
}

void HapusAkunController::setHapusState(ButtonState state) {
    if (m_hapusState == state)
        return;
    m_hapusState = state;
    emit hapusStateChanged();
}

} // namespace velmora

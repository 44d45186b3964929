#include "presentation/hapus_akun/controller/hapus_akun_controller.h"

#include "api/pesan_galat.h"
#include "routes/registry.h"
#include "session/member_account.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace velmora {

void HapusAkunController::hapusSekarang() {
    if (m_hapusState == ButtonState::Loading)
        return;
    startDetached(hapus(), "Account deletion");
}

QCoro::Task<> HapusAkunController::hapus() {
    setHapusState(ButtonState::Loading);
    // The session finishes the deletion (sign-out, library selection) even if this page is left.
    // The task is named, not built inside the co_await (GCC 12 destroys such temporaries twice).
    auto deletion = Registry::global().find<MemberAccount>().deleteAccount();
    const auto answered = co_await whileAlive(this, std::move(deletion));
    if (!answered)
        co_return;
    const auto& response = *answered;
    setHapusState(ButtonState::Enable);
    if (response.data)
        co_return;
    if (response.isConnectionError())
        showSnackbarGagal(response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi")));
    else
        showSnackbarGagal(pesanGalat(response.error).value_or(QStringLiteral("Akun gagal dihapus")),
                          QStringLiteral("Error %1").arg(response.statusCode.value_or(0)));
}

void HapusAkunController::setHapusState(ButtonState state) {
    setIfChanged(this, m_hapusState, state, &HapusAkunController::hapusStateChanged);
}

} // namespace velmora

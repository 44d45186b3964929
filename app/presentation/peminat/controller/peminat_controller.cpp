/*
 * Checks the interest form, sends it and then hands the visitor over to a support chat. Edits pass
 * through setText to periksaIsian, which derives m_kirimState, and kirim goes ahead only from
 * Enable, so that one state is both the button's look and the guard against double sending. After
 * a successful send the screen closes first and the chat opens in a separate task that no longer
 * needs the controller.
 */
#include "presentation/peminat/controller/peminat_controller.h"

#include "api/peminat/data/peminat_create.h"
#include "api/pesan_galat.h"
#include "routes/navigator.h"
#include "shared/sign_in/auth_form_rules.h"
#include "utils/detached_task.h"
#include "utils/launch_url.h"
#include "utils/notices.h"
#include "utils/pesan_bantuan.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace velmora {

// Only ASCII digits count; spaces, signs and letters are skipped, not refused. "+62 812-3456-7890"
// has 13 digits and passes, "0812345" has 7 and fails.
bool nomorMasukAkal(const QString& entry) {
    int digits = 0;
    for (const QChar c : entry) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
    }
    return digits >= 8 && digits <= 15;
}

// Assigns all the fields before the single signal and check, so listeners never see a half-filled
// form.
void PeminatController::isi(const QString& nama, const QString& email, const QString& noWhatsapp,
                            const QString& asalKampus, const QString& prodi) {
    m_nama = nama;
    m_email = email;
    m_noWhatsapp = noWhatsapp;
    m_asalKampus = asalKampus;
    m_prodi = prodi;
    Q_EMIT textsChanged();
    periksaIsian();
}

void PeminatController::setText(QString& field, const QString& text) {
    if (setIfChanged(this, field, text, &PeminatController::textsChanged))
        periksaIsian();
}

void PeminatController::periksaIsian() {
    // An edit during a send must not turn Loading back into Enable, or a second send could start.
    if (m_kirimState == ButtonState::Loading)
        return;
    // The study programme is left out of the test because it is optional.
    const bool siap = !m_nama.trimmed().isEmpty() && isValidEmail(m_email.trimmed()) &&
                      nomorMasukAkal(m_noWhatsapp) && !m_asalKampus.trimmed().isEmpty();
    setKirimState(siap ? ButtonState::Enable : ButtonState::Disable);
}

void PeminatController::kirimSekarang() {
    startDetached(kirim(), "Interest form");
}

namespace {

// Opens the chat after the screen has closed; its outcome is told over the previous screen.
QCoro::Task<> bukaObrolan(QString tautan) {
    // A thrown error and a false result end alike, in a notice; a successful launch stays silent.
    bool opened = false;
    try {
        opened = co_await launchUrl(tautan);
    } catch (...) {
        opened = false;
    }
    if (!opened)
        showSnackbarSukses(
            QStringLiteral("Data Anda tersimpan. WhatsApp tidak bisa dibuka dari perangkat ini."));
}

} // namespace

QCoro::Task<> PeminatController::kirim() {
    // A second tap during the call, or a tap on a form that is not ready, does nothing.
    if (m_kirimState != ButtonState::Enable)
        co_return;
    setKirimState(ButtonState::Loading);
    // These copies are taken before the call suspends, so the chat text matches what was sent even
    // if the fields are edited meanwhile.
    const QString nama = m_nama.trimmed();
    const QString kampus = m_asalKampus.trimmed();
    const QString prodi = m_prodi.trimmed();
    auto request = daftarPeminat(kampus, m_email.trimmed(), nama, m_noWhatsapp.trimmed(), prodi);
    const auto answered = co_await whileAlive(this, std::move(request));
    if (!answered)
        co_return;
    const auto& response = *answered;
    // Restored before the answer is judged, so a failed send can be tried again.
    setKirimState(ButtonState::Enable);
    if (!response.data) {
        showSnackbarGagal(response.isConnectionError()
                              ? response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi"))
                              : pesanGalat(response.error, QStringLiteral(", "))
                                    .value_or(QStringLiteral("Data gagal dikirim")));
        co_return;
    }
    // From here on only local copies are used, because closing the screen may end the controller's
    // life.
    Navigator::global().back();
    showSnackbarSukses(QStringLiteral("Data Anda sudah kami catat"));
    startDetached(bukaObrolan(PesanBantuan::tautanPeminat(kampus, nama, prodi)), "Support chat");
}

void PeminatController::setKirimState(ButtonState state) {
    setIfChanged(this, m_kirimState, state, &PeminatController::kirimStateChanged);
}

} // namespace velmora

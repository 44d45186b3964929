#include "presentation/edit_profile/controller/edit_profile_controller.h"

#include "api/pesan_galat.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace velmora {

namespace {
const QString kLaki = QStringLiteral("Laki-Laki");
const QString kPerempuan = QStringLiteral("Perempuan");
} // namespace

EditProfileController::EditProfileController(QObject* parent) : Controller(parent) {
    m_akademik.setParent(this);
}

QCoro::Task<> EditProfileController::onInit() {
    const MemberSession* member = memberSession();
    const std::optional<AuthProfile> profile = member ? member->profile() : std::nullopt;
    m_nama = profile ? profile->nama.value_or(QString()) : QString();
    m_noTelepon = profile ? profile->noTelepon.value_or(QString()) : QString();
    m_jenisKelamin = profile ? profile->jenisKelamin : std::nullopt;
    if (profile)
        m_akademik.isiDari(profile->profil);
    // From here on an edit of the academic rows derives the button, as the name's does.
    connect(&m_akademik, &ProfilAkademikInput::changed, this, &EditProfileController::onFormChange,
            Qt::UniqueConnection);
    Q_EMIT namaChanged();
    Q_EMIT noTeleponChanged();
    Q_EMIT jenisKelaminChanged();
    co_return;
}

void EditProfileController::setNama(const QString& nama) {
    if (setIfChanged(this, m_nama, nama, &EditProfileController::namaChanged))
        onFormChange();
}

void EditProfileController::setNoTelepon(const QString& noTelepon) {
    if (setIfChanged(this, m_noTelepon, noTelepon, &EditProfileController::noTeleponChanged))
        onFormChange();
}

int EditProfileController::jenisKelaminIndex() const {
    if (!m_jenisKelamin)
        return 0;
    if (*m_jenisKelamin == kLaki)
        return 1;
    if (*m_jenisKelamin == kPerempuan)
        return 2;
    return -1;
}

void EditProfileController::pilihJenisKelamin(int index) {
    if (index == 1)
        m_jenisKelamin = kLaki;
    else if (index == 2)
        m_jenisKelamin = kPerempuan;
    else if (index == 0)
        m_jenisKelamin.reset();
    else
        return;
    Q_EMIT jenisKelaminChanged();
    onFormChange();
}

bool EditProfileController::formLengkap() const {
    return !m_nama.trimmed().isEmpty() && m_akademik.lengkap();
}

void EditProfileController::onFormChange() {
    if (m_isError)
        setError(false, QString());
    // A change made while the call runs recomputes the state at once, as the form is editable.
    setSimpanState(formLengkap() ? ButtonState::Enable : ButtonState::Disable);
}

void EditProfileController::simpanSekarang() {
    if (m_simpanState == ButtonState::Loading)
        return;
    startDetached(simpan(), "Profile save");
}

QCoro::Task<> EditProfileController::simpan() {
    if (!formLengkap()) {
        setError(true, QStringLiteral("Lengkapi nama dan seluruh data Profil Akademik."));
        co_return;
    }
    setSimpanState(ButtonState::Loading);
    UpdateProfileInput input;
    input.nama = m_nama.trimmed();
    input.noTelepon = m_noTelepon.trimmed();
    input.jenisKelamin = m_jenisKelamin;
    if (auto profil = m_akademik.toJson())
        input.profil = std::move(*profil);
    // The account finishes the save and reloads the session even when this screen is gone.
    auto request = Registry::global().find<MemberAccount>().updateProfile(std::move(input));
    const auto answered = co_await whileAlive(this, std::move(request));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        setError(true, response.isConnectionError()
                           ? response.noAnswerText(QStringLiteral("Kesalahan koneksi"))
                           : pesanGalat(response.error).value_or(QStringLiteral("null")));
        setSimpanState(ButtonState::Enable);
        co_return;
    }
    setSimpanState(ButtonState::Enable);
    Navigator::global().back();
    showSnackbarSukses(QStringLiteral("Profil berhasil diperbarui"));
}

void EditProfileController::setSimpanState(ButtonState state) {
    setIfChanged(this, m_simpanState, state, &EditProfileController::simpanStateChanged);
}

void EditProfileController::setError(bool isError, const QString& text) {
    if (m_isError == isError && m_errorText == text)
        return;
    m_isError = isError;
    m_errorText = text;
    Q_EMIT errorChanged();
}

} // namespace velmora

/*
 * Fills a profile form from the member's session, tracks what the member has edited, and saves the
 * whole form in one call. onInit fills from the session's profile, or waits for profileChanged
 * when there is none yet; fillUntouched then leaves edited fields alone. Edits go to onFormChange,
 * which drops the error and derives the save button's state from formLengkap. simpanSekarang
 * starts simpan, which checks the form again, sends it and goes back on success.
 */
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
// Compared exactly and saved in this spelling: a stored "Laki-laki" with a small second l does not
// match and shows as index -1.
const QString kLaki = QStringLiteral("Laki-Laki");
const QString kPerempuan = QStringLiteral("Perempuan");
} // namespace

EditProfileController::EditProfileController(QObject* parent) : Controller(parent) {
    // The member is destroyed before the QObject base deletes its children and takes itself off
    // that list, so having a parent causes no double delete.
    m_akademik.setParent(this);
}

QCoro::Task<> EditProfileController::onInit() {
    MemberSession* member = memberSession();
    if (member && member->profile())
        fillUntouched(*member->profile());
    // From here on an edit of the academic rows derives the button, as the name's does.
    connect(
        &m_akademik, &ProfilAkademikInput::changed, this,
        [this] {
            // A fill by fillUntouched is not an edit; counting it as one would mark the rows as
            // edited and derive the button too early.
            if (m_filling)
                return;
            m_akademikEdited = true;
            onFormChange();
        },
        Qt::UniqueConnection);
    Q_EMIT namaChanged();
    Q_EMIT noTeleponChanged();
    Q_EMIT jenisKelaminChanged();
    // Opened before the profile had come (a slow start): the profile fills the form when it
    // comes, all but what the member has edited meanwhile, so an empty field is never saved
    // over his stored data.
    if (member && !member->profile()) {
        m_awaitingProfile = true;
        connect(member, &MemberSession::profileChanged, this,
                &EditProfileController::profileArrived);
    }
    co_return;
}

void EditProfileController::fillUntouched(const AuthProfile& profile) {
    m_filling = true;
    if (!m_namaEdited)
        setIfChanged(this, m_nama, profile.nama.value_or(QString()),
                     &EditProfileController::namaChanged);
    if (!m_noTeleponEdited)
        setIfChanged(this, m_noTelepon, profile.noTelepon.value_or(QString()),
                     &EditProfileController::noTeleponChanged);
    if (!m_jenisKelaminEdited && m_jenisKelamin != profile.jenisKelamin) {
        m_jenisKelamin = profile.jenisKelamin;
        Q_EMIT jenisKelaminChanged();
    }
    if (!m_akademikEdited)
        m_akademik.isiDari(profile.profil);
    m_filling = false;
}

void EditProfileController::profileArrived() {
    MemberSession* member = memberSession();
    // A change signal without a profile leaves the wait in place for the next one.
    if (!m_awaitingProfile || !member || !member->profile())
        return;
    m_awaitingProfile = false;
    // From here on, later changes of the session's profile no longer reach the form.
    disconnect(member, &MemberSession::profileChanged, this,
               &EditProfileController::profileArrived);
    fillUntouched(*member->profile());
    // The button follows the form from the first edit on; a save under way keeps its state.
    if (m_edited && m_simpanState != ButtonState::Loading)
        setSimpanState(formLengkap() ? ButtonState::Enable : ButtonState::Disable);
}

void EditProfileController::setNama(const QString& nama) {
    // Writing back the text already held is no edit, so the field stays open to a late profile.
    if (setIfChanged(this, m_nama, nama, &EditProfileController::namaChanged)) {
        m_namaEdited = true;
        onFormChange();
    }
}

void EditProfileController::setNoTelepon(const QString& noTelepon) {
    if (setIfChanged(this, m_noTelepon, noTelepon, &EditProfileController::noTeleponChanged)) {
        m_noTeleponEdited = true;
        onFormChange();
    }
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

// An index outside 0 to 2 changes nothing, so -1 cannot wipe a stored value of another kind.
void EditProfileController::pilihJenisKelamin(int index) {
    if (index == 1)
        m_jenisKelamin = kLaki;
    else if (index == 2)
        m_jenisKelamin = kPerempuan;
    else if (index == 0)
        m_jenisKelamin.reset();
    else
        return;
    m_jenisKelaminEdited = true;
    Q_EMIT jenisKelaminChanged();
    onFormChange();
}

bool EditProfileController::formLengkap() const {
    // Telephone and gender may be left out; a name of three spaces trims to nothing and counts as
    // missing.
    return !m_nama.trimmed().isEmpty() && m_akademik.lengkap();
}

void EditProfileController::onFormChange() {
    m_edited = true;
    if (m_isError)
        setError(false, QString());
    // A change made while the call runs recomputes the state at once, as the form is editable.
    setSimpanState(formLengkap() ? ButtonState::Enable : ButtonState::Disable);
}

void EditProfileController::simpanSekarang() {
    // Just a running save is refused here; an incomplete form goes on to simpan, which tells the
    // member what is lacking.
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
    // The request gets trimmed copies: " abc " is sent as "abc" while the form keeps the spaces.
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
        // Enabled again so the same values can be sent once more without an edit.
        setSimpanState(ButtonState::Enable);
        co_return;
    }
    // The button is settled first, because leaving the route can end this controller; no member is
    // used after that.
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

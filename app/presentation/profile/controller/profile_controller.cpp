/*
 * Turns the session's profile into values ready for display and runs the sign-out and the photo
 * operations. The getters read the session's profile at each call and keep no copy, and the
 * session's change signal is passed on so that the view reads them again. The invokable starters
 * launch the coroutines detached; their long work belongs to the session or the account, and
 * whileAlive tells whether this controller may still be touched afterwards. Photo change and
 * removal share one busy flag, so they exclude each other.
 */
#include "presentation/profile/controller/profile_controller.h"

#include "api/api_response.h"
#include "api/auth/data/auth_profile.h"
#include "api/auth/data/auth_update_foto_profil.h"
#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "api/pesan_galat.h"
#include "routes/registry.h"
#include "session/member_account.h"
#include "utils/date_text.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace velmora {

ProfileController::ProfileController(QObject* parent)
    : Controller(parent), m_session(memberSession()) {
    // Without a session the controller still works: its getters fall back to their empty values.
    if (m_session)
        connect(m_session, &MemberSession::profileChanged, this,
                &ProfileController::profileChanged);
}

QCoro::Task<> ProfileController::onInit() {
    co_await muatProfil();
}

const std::optional<AuthProfile>& ProfileController::profile() const {
    // The function returns a reference, so the empty case needs an object that outlives the call;
    // a temporary would dangle.
    static const std::optional<AuthProfile> none;
    return m_session ? m_session->profile() : none;
}

QString ProfileController::namaProfil() const {
    return m_session ? m_session->nama() : QString();
}

// Touches no member after the await, so it needs no whileAlive check. Without a session it does
// nothing.
QCoro::Task<> ProfileController::muatProfil() {
    // The session outlives the tab: the profile lands even when the tab is gone by then.
    if (QPointer<MemberSession> session = m_session)
        co_await session->reload();
}

QCoro::Task<> ProfileController::logout() {
    setLogoutState(ButtonState::Loading);
    // The session signs out to its end and shows the library selection, whatever this tab does.
    // Named, not built inside the co_await (GCC 12 destroys such temporaries twice).
    QCoro::Task<> signOut = Registry::global().find<MemberAccount>().signOut();
    // The controller may be destroyed while the sign-out runs, so the button state is set only
    // when this is true.
    const bool alive = co_await whileAlive(this, std::move(signOut));
    if (alive)
        setLogoutState(ButtonState::Enable);
}

void ProfileController::keluar() {
    startDetached(logout(), "Sign-out");
}

QString ProfileController::namaTampil() const {
    // The dash is for display only; namaProfil keeps the empty string, so callers can still tell
    // that there is no name.
    const QString nama = namaProfil();
    return nama.isEmpty() ? QStringLiteral("-") : nama;
}

// A missing profile and a profile without a number both give an empty string.
QString ProfileController::nomorKeanggotaan() const {
    return profile() ? profile()->nomorKeanggotaan.value_or(QString()) : QString();
}

QString ProfileController::fotoId() const {
    return profile() ? profile()->assetFotoProfilId.value_or(QString()) : QString();
}

bool ProfileController::perempuan() const {
    // The match is exact and case-sensitive; without a profile, or with any other text, the result
    // is false.
    return profile() && profile()->jenisKelamin == QStringLiteral("Perempuan");
}

bool ProfileController::isPending() const {
    return profile() && profile()->isPending.value_or(false);
}

int ProfileController::totalBukuFisikDipinjam() const {
    const qint64 count = profile() ? profile()->totalBukuFisikDipinjam.value_or(0) : 0;
    // Clamped while still 64 bits wide, since narrowing first could change the value: -3 becomes 0
    // and 3000000000 becomes 2147483647.
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

namespace {

// A birth date that reads as an ISO date is shown as a date; any other text as it came.
QString tanggalLahirTampil(const QString& text) {
    // The formats are tried in turn and the first valid reading wins. "Mei 2001" fails them all
    // and is returned unchanged.
    QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            when = date.startOfDay();
    }
    return when.isValid() ? formatTanggal(when) : text;
}

} // namespace

// Builds the rows in display order. The label and value lists are both drawn from here, which
// keeps their indexes in step; a row added for only one of them would shift the pairs.
QList<QPair<QString, QString>> ProfileController::detailRows() const {
    QList<QPair<QString, QString>> rows;
    const std::optional<AuthProfile>& profile = this->profile();
    if (!profile)
        return rows;
    // The blank test trims but the stored value does not: "  " is dropped, while " Teknik " keeps
    // its spaces.
    const auto add = [&rows](const QString& label, const std::optional<QString>& value) {
        if (value && !value->trimmed().isEmpty())
            rows.append({label, *value});
    };
    const AuthProfile& p = *profile;
    add(QStringLiteral("Username"), p.username);
    add(QStringLiteral("Email"), p.email);
    add(QStringLiteral("No. Ponsel"), p.noTelepon);
    if (p.profil) {
        const ProfilAkademik& a = *p.profil;
        add(QStringLiteral("Profil Akademik"), a.civitas);
        // The label comes from the record too, so it can differ between members.
        add(a.labelNomorInduk(), a.nomorInduk());
        add(QStringLiteral("Program Studi"), a.programStudi);
        add(QStringLiteral("Fakultas"), a.fakultas);
        add(QStringLiteral("Unit Kerja"), a.unitKerja);
        // Tested before the call because the optional is dereferenced to format it; the check
        // inside add would come too late.
        if (a.tanggalLahir && !a.tanggalLahir->trimmed().isEmpty())
            add(QStringLiteral("Tanggal Lahir"), tanggalLahirTampil(*a.tanggalLahir));
        add(QStringLiteral("Tahun Masuk"), a.tahunMasuk);
        add(QStringLiteral("Tahun Lulus"), a.tahunLulus);
        if (a.punyaStatusMahasiswa())
            add(QStringLiteral("Status Mahasiswa"), a.statusMahasiswa);
    }
    if (p.perpustakaan) {
        add(QStringLiteral("Perguruan Tinggi"), p.perpustakaan->namaPerguruanTinggi);
        add(QStringLiteral("Pengelola Literatur"), p.perpustakaan->nama);
    }
    return rows;
}

QStringList ProfileController::detailLabels() const {
    QStringList out;
    for (const auto& row : detailRows())
        out.append(row.first);
    return out;
}

QStringList ProfileController::detailValues() const {
    QStringList out;
    for (const auto& row : detailRows())
        out.append(row.second);
    return out;
}

void ProfileController::pilihFoto() {
    // While a photo operation runs the picker does not even open.
    if (!m_isPhotoBusy)
        Q_EMIT pickerRequested();
}

// A local file URL becomes a plain path, while another kind, such as an Android content URI, is
// passed on as its full text. An empty URL starts nothing.
void ProfileController::fotoDipilih(const QUrl& file) {
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty())
        return;
    startDetached(gantiFotoProfil(path), "Photo change");
}

// The path is taken by value so that the coroutine owns it after the caller's string is gone.
QCoro::Task<> ProfileController::gantiFotoProfil(QString filePath) {
    // Checked again although pilihFoto already did, because another photo operation may have
    // started while the picker was open.
    if (m_isPhotoBusy)
        co_return;
    setPhotoBusy(true);
    // The account finishes the change and reloads the session even when this tab is gone.
    auto change = Registry::global().find<MemberAccount>().changePhoto(std::move(filePath));
    const auto answered = co_await whileAlive(this, std::move(change));
    if (!answered)
        co_return;
    const auto& response = *answered;
    // Connection failures and oversized photos have their own texts; what remains shows the
    // service's message if there is one, else the general text.
    if (response.data) {
        showSnackbarSukses(QStringLiteral("Foto profil berhasil diganti"));
    } else if (response.isConnectionError()) {
        showSnackbarGagal(response.noAnswerText(QStringLiteral("Kesalahan koneksi")));
    } else if (isPhotoTooLarge(response)) {
        showSnackbarGagal(QString::fromUtf8(kPhotoTooLargeMessage));
    } else {
        // No status at all: the file could not be read and nothing was sent.
        const auto message = response.statusCode ? pesanGalat(response.error) : std::nullopt;
        showSnackbarGagal(message.value_or(QStringLiteral("Gagal mengunggah foto")));
    }
    // Each answered outcome must reach this line. A return added above it would leave the flag set
    // and block both photo operations.
    setPhotoBusy(false);
}

void ProfileController::hapusFoto() {
    startDetached(hapusFotoProfil(), "Photo removal");
}

QCoro::Task<> ProfileController::hapusFotoProfil() {
    if (m_isPhotoBusy)
        co_return;
    // This is the same flag that gantiFotoProfil uses, so a removal also keeps the picker closed.
    setPhotoBusy(true);
    auto removal = Registry::global().find<MemberAccount>().removePhoto();
    const auto answered = co_await whileAlive(this, std::move(removal));
    if (!answered)
        co_return;
    const auto& response = *answered;
    // Data in the answer is what marks success; the other two branches differ only in where the
    // message comes from.
    if (response.data) {
        showSnackbarSukses(QStringLiteral("Foto profil dihapus"));
    } else if (response.isConnectionError()) {
        showSnackbarGagal(response.noAnswerText(QStringLiteral("Kesalahan koneksi")));
    } else {
        showSnackbarGagal(
            pesanGalat(response.error).value_or(QStringLiteral("Gagal menghapus foto")));
    }
    setPhotoBusy(false);
}

void ProfileController::setPhotoBusy(bool busy) {
    setIfChanged(this, m_isPhotoBusy, busy, &ProfileController::isPhotoBusyChanged);
}

void ProfileController::setLogoutState(ButtonState state) {
    setIfChanged(this, m_logoutState, state, &ProfileController::logoutStateChanged);
}

} // namespace velmora

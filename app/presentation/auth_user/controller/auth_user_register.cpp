// The registration operations of the controller shared by the sign-in and registration pages.
#include "presentation/auth_user/controller/auth_user_controller.h"

#include "api/api_response.h"
#include "api/auth/data/auth_register.h"
#include "routes/navigator.h"
#include "shared/sign_in/auth_form_rules.h"
#include "utils/detached_task.h"
#include "utils/hash_string.h"
#include "utils/notices.h"
#include "utils/signal_awaiter.h"

#include <QPointer>

namespace velmora {

// Re-derives the button from the whole form, so the argument naming the changed field goes unused.
// An earlier error is cleared first, as it speaks of values that have since been edited.
void AuthUserController::onRegisterFormChange(const QString&) {
    if (m_isRegisterError)
        setRegisterError(false, QString());
    // A two-character user name fails, and so does a name made of blanks. The password rules
    // answer with a message or nothing, and nothing also stands for an empty password, hence the
    // separate isEmpty() test. The phone number is not checked, so it may stay empty.
    const bool valid = m_username.size() >= 3 && isValidEmail(m_email) && !m_password.isEmpty() &&
                       !validasiPasswordBaru(m_password) && m_passwordConfirm == m_password &&
                       !m_nama.trimmed().isEmpty() && m_profilAkademik->lengkap();
    setRegisterState(valid ? ButtonState::Enable : ButtonState::Disable);
}

QCoro::Task<> AuthUserController::onSubmitRegister() {
    // Turns null if the controller is destroyed during a wait; after each co_await it is tested
    // before a member is touched.
    QPointer<AuthUserController> self(this);
    setRegisterState(ButtonState::Loading);
    QString errorText;
    // A missing code and an empty one are treated alike. Passing this test is also what allows the
    // request below to dereference both optionals.
    if (!m_perpustakaan || m_perpustakaan->kode.value_or(QString()).isEmpty()) {
        errorText = QStringLiteral("Kode perguruan tinggi tidak ditemukan. Silakan kembali dan "
                                   "masukkan ulang kode perguruan tinggi.");
    } else if (!m_profilAkademik->lengkap()) {
        errorText = QStringLiteral("Lengkapi dulu data Profil Akademik.");
    } else {
        const auto response = co_await registerAccount(m_email, *m_perpustakaan->kode, m_nama,
                                                       m_noTelepon, hashString(m_password),
                                                       m_profilAkademik->toJson(), m_username);
        // The member may have left the form while it was sent. The account exists all the same:
        // say so where they are now, and leave no dialog behind for a later visit.
        const bool formShown =
            self && Navigator::global().currentRoute() == QStringLiteral("/auth-register");
        // Tested before the plain self check because the notice is due even when the controller is
        // gone; its text is static and needs no instance.
        if (response.data && !formShown) {
            showSnackbarSukses(registeredElsewhereText);
            if (self) {
                setRegisterError(false, QString());
                clearRegisterForm();
                setRegisterState(ButtonState::Disable);
            }
            co_return;
        }
        if (!self)
            co_return;
        if (response.data) {
            setRegisterError(false, QString());
            // Clearing runs while the state is still Loading, when the setters leave this form's
            // button alone, so Disable has to be set afterwards.
            clearRegisterForm();
            setRegisterState(ButtonState::Disable);
            m_registerSuksesOpen = true;
            Q_EMIT registerSuksesOpenChanged();
            // Suspends until closeRegisterSuccess() emits, so the page goes back only once the
            // dialog is dismissed.
            co_await nextSignal(this, &AuthUserController::registerSuksesClosed);
            if (self)
                Navigator::global().back();
            co_return;
        }
        errorText = response.isConnectionError()
                        ? response.noAnswerText(QStringLiteral("Kesalahan koneksi"))
                        : response.message(QStringLiteral("\n"));
    }
    // Reached by the local checks and by a failed request alike; the fields keep their values so
    // the member can correct them and send again.
    setRegisterError(true, errorText);
    setRegisterState(ButtonState::Enable);
}

void AuthUserController::closeRegisterSuccess() {
    // A repeated close stops here and cannot emit the closing signal twice.
    if (!m_registerSuksesOpen)
        return;
    m_registerSuksesOpen = false;
    Q_EMIT registerSuksesOpenChanged();
    // Comes last because it resumes the waiting onSubmitRegister(), which leaves the page; the
    // flag must already be down by then.
    Q_EMIT registerSuksesClosed();
}

void AuthUserController::submitRegister() {
    startDetached(onSubmitRegister(), "Registration");
}

void AuthUserController::clearRegisterForm() {
    // Goes through the setters rather than the fields so that both pages sharing these values are
    // notified.
    setUsername(QString());
    setEmail(QString());
    setPassword(QString());
    setNama(QString());
    setNoTelepon(QString());
    setPasswordConfirm(QString());
    // The setters above re-derived "Masuk" for the emptied sign-in form below.
    m_profilAkademik->reset();
}

} // namespace velmora

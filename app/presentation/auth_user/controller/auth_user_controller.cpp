/*
 * Holds the fields behind the sign-in, recovery and registration forms, derives the buttons from
 * them and runs the sign-in and recovery requests. User name, password and e-mail are each shared
 * by two forms, so their setters re-derive two buttons. A request puts its button in Loading,
 * which keeps edits from re-deriving it, and its outcome sets the next state; a successful sign-in
 * instead leaves for the start page. The library received as a route argument supplies the id that
 * sign-in sends.
 */
#include "presentation/auth_user/controller/auth_user_controller.h"

#include "api/api_path.h"
#include "api/api_response.h"
#include "api/auth/data/auth_forgot_password.h"
#include "api/auth/data/auth_login.h"
#include "routes/navigator.h"
#include "services/auth_storage.h"
#include "services/secure_store.h"
#include "services/shared_preferences_manager.h"
#include "shared/sign_in/auth_form_rules.h"
#include "shared/sign_in/library_argument.h"
#include "theme/app_theme.h"
#include "utils/detached_task.h"
#include "utils/hash_string.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QDebug>
#include <QPointer>

namespace velmora {

AuthUserController::AuthUserController(QObject* parent)
    : Controller(parent), m_profilAkademik(new ProfilAkademikInput(this)) {
    // The academic profile keeps its fields in an object of its own, so its changed signal does
    // here what the setters do for the other fields.
    connect(m_profilAkademik, &ProfilAkademikInput::changed, this,
            &AuthUserController::deriveRegister);
}

AuthUserController::~AuthUserController() = default;

QCoro::Task<> AuthUserController::onInit() {
    const auto stored = co_await whileAlive(
        this, SharedPreferencesManager::readPref<QString>(QStringLiteral("username")));
    if (!stored)
        co_return;
    // Without a stored name the field keeps what it holds.
    if (*stored)
        setUsername(**stored);
    setPerpustakaanArgumen(Navigator::global().arguments());
}

void AuthUserController::setUsername(const QString& v) {
    // An equal value returns early, which also leaves a shown error standing, as deriving the
    // button would clear it.
    if (!setIfChanged(this, m_username, v, &AuthUserController::usernameChanged))
        return;
    deriveLogin();
    deriveRegister();
}
void AuthUserController::setPassword(const QString& v) {
    if (!setIfChanged(this, m_password, v, &AuthUserController::passwordChanged))
        return;
    deriveLogin();
    deriveRegister();
}
void AuthUserController::setEmail(const QString& v) {
    if (!setIfChanged(this, m_email, v, &AuthUserController::emailChanged))
        return;
    deriveForgot();
    deriveRegister();
}
void AuthUserController::setNama(const QString& v) {
    if (setIfChanged(this, m_nama, v, &AuthUserController::namaChanged))
        deriveRegister();
}
void AuthUserController::setNoTelepon(const QString& v) {
    // Optional: it takes no part in any button.
    setIfChanged(this, m_noTelepon, v, &AuthUserController::noTeleponChanged);
}
void AuthUserController::setPasswordConfirm(const QString& v) {
    if (setIfChanged(this, m_passwordConfirm, v, &AuthUserController::passwordConfirmChanged))
        deriveRegister();
}

// While a request runs the state is left alone, so typing cannot turn a busy button back on. The
// request's outcome then sets it directly, without going through the fields.
void AuthUserController::deriveLogin() {
    if (m_loginState != ButtonState::Loading)
        onLoginFormChange();
}
void AuthUserController::deriveRegister() {
    if (m_registerState != ButtonState::Loading)
        onRegisterFormChange();
}
void AuthUserController::deriveForgot() {
    if (m_forgotState != ButtonState::Loading)
        onForgotFormChange();
}

void AuthUserController::setForm(Form form) {
    setIfChanged(this, m_form, form, &AuthUserController::formChanged);
}

void AuthUserController::openRecovery() {
    setForm(Form::Recovery);
}

void AuthUserController::backToSignIn() {
    setForm(Form::SignIn);
}

// An argument that holds no readable library changes nothing, so a library set earlier survives a
// page opened without one.
void AuthUserController::setPerpustakaanArgumen(const QVariant& argument) {
    auto library = libraryFromArgument(argument);
    if (!library)
        return;
    m_perpustakaan = std::move(library);
    Q_EMIT perpustakaanChanged();
}

// Gives the library in the form setPerpustakaanArgumen() reads; without a library the result is
// invalid, which that method ignores.
QVariant AuthUserController::perpustakaanArgumen() const {
    return m_perpustakaan ? libraryArgument(*m_perpustakaan) : QVariant();
}

QString AuthUserController::idPerpustakaan() const {
    return m_perpustakaan ? m_perpustakaan->id.value_or(QString()) : QString();
}

QString AuthUserController::namaPerpustakaan() const {
    return m_perpustakaan && m_perpustakaan->nama ? *m_perpustakaan->nama : QStringLiteral("-");
}

QString AuthUserController::logoUrl() const {
    if (!m_perpustakaan || !m_perpustakaan->assetLogo || !m_perpustakaan->assetLogo->id)
        return {};
    return APIPath::publicAsset(*m_perpustakaan->assetLogo->id);
}

// Works from the stored fields and not from its argument, which is why deriveLogin() can call it
// without one. A shown error is cleared first, since it belongs to the values before the edit.
void AuthUserController::onLoginFormChange(const QString&) {
    if (m_isLoginError) {
        setLoginError(false, QString());
        setLoginState(ButtonState::Enable);
    }
    // As typed: a user name of blanks counts as filled.
    setLoginState(!m_username.isEmpty() && !m_password.isEmpty() ? ButtonState::Enable
                                                                 : ButtonState::Disable);
}

// Without a value it toggles, so hidden becomes shown and the reverse; with one it sets just that.
void AuthUserController::setObscure(std::optional<bool> value) {
    setIfChanged(this, m_isObscure, value.value_or(!m_isObscure),
                 &AuthUserController::isObscureChanged);
}

void AuthUserController::setPasswordFocus(bool focused) {
    setIfChanged(this, m_isPasswordFocused, focused, &AuthUserController::isPasswordFocusedChanged);
}

QCoro::Task<> AuthUserController::onSubmitLogin() {
    setLoginState(ButtonState::Loading);
    // Copied before the wait: the field may be edited meanwhile, and the name stored later must be
    // the one that was sent.
    const QString username = m_username;
    const QString idPerpustakaan = this->idPerpustakaan();
    const auto answered =
        co_await whileAlive(this, login(idPerpustakaan, hashString(m_password), username));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        setLoginError(true, response.isConnectionError()
                                ? response.noAnswerText(QStringLiteral("Kesalahan koneksi"))
                                : response.message());
        // The next edit of the name or password clears the error and re-derives the button through
        // onLoginFormChange().
        setLoginState(ButtonState::Disable);
        co_return;
    }

    const AuthLogin& answer = *response.data;
    const auto& user = answer.user;
    // A missing user, role or role name counts as not being a member, since an empty optional
    // never equals a text.
    const bool anggota = user && user->role && user->role->nama == QStringLiteral("Anggota");
    if (!anggota) {
        setLoginError(true, QStringLiteral("Aplikasi ini khusus untuk Anggota"));
        setLoginState(ButtonState::Disable);
        co_return;
    }
    // A member's session needs both tokens and his library: an answer without them would leave
    // the shell signed in without credentials, so it is refused here and nothing is stored.
    const auto nonEmpty = [](const std::optional<QString>& s) { return s && !s->isEmpty(); };
    // Reading user without a test is valid here because anggota already required it. This check in
    // turn is what allows the tokens and the library id to be dereferenced below.
    const bool complete = answer.token && nonEmpty(answer.token->accessToken) &&
                          nonEmpty(answer.token->refreshToken) && user->perpustakaan &&
                          nonEmpty(user->perpustakaan->id);
    if (!complete) {
        setLoginError(true, incompleteAnswerText);
        setLoginState(ButtonState::Disable);
        co_return;
    }

    // A missing value becomes an invalid QVariant and not an empty text, so its entry stays in the
    // list but carries no value.
    const auto text = [](const std::optional<QString>& s) { return s ? QVariant(*s) : QVariant(); };
    // The library's id comes from the answer, where it was just checked. Its code and colour come
    // from the library chosen before sign-in, and are invalid if there is none.
    PrefEntries entries{
        {QStringLiteral("username"), QVariant(username)},
        {QStringLiteral("idUser"), text(user->id)},
        {QStringLiteral("kodePerpustakaan"),
         m_perpustakaan ? text(m_perpustakaan->kode) : QVariant()},
        {QStringLiteral("idPerpustakaan"), QVariant(*user->perpustakaan->id)},
        {QStringLiteral("color"), m_perpustakaan ? text(m_perpustakaan->warnaDasar) : QVariant()},
    };
    // storeSignIn() is awaited without whileAlive, so the coroutine needs its own guard: the
    // pointer turns null if the controller is destroyed during the wait.
    const QPointer<AuthUserController> self(this);
    bool stored = false;
    // Only a SecureStoreError is turned into a message for the member; another exception leaves
    // the coroutine.
    try {
        co_await storeSignIn(*answer.token->accessToken, *answer.token->refreshToken,
                             std::move(entries));
        stored = true;
    } catch (const SecureStoreError& e) {
        qDebug() << "Sign-in not stored:" << e.what();
    }
    // Tested before a member is used, after a failure as well as after success; the catch block
    // above touches none.
    if (!self)
        co_return;
    if (!stored) {
        // Nothing of the session stays; the member may unlock the keychain and press again.
        setLoginError(true, secureStoreText);
        setLoginState(ButtonState::Enable);
        co_return;
    }
    // "Masuk" stays busy: the page is about to go.
    Navigator::global().offAllNamed(QStringLiteral("/"));
}

void AuthUserController::onForgotFormChange(const QString&) {
    if (m_isForgotError) {
        setForgotError(false, QString());
        setForgotState(ButtonState::Enable);
    }
    // Being filled is not enough here, unlike at sign-in: the address must pass isValidEmail().
    setForgotState(isValidEmail(m_email) ? ButtonState::Enable : ButtonState::Disable);
}

QCoro::Task<> AuthUserController::onSubmitForgot() {
    setForgotState(ButtonState::Loading);
    const auto answered = co_await whileAlive(this, forgotPassword(m_email));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (response.data) {
        // The confirmation replaces the recovery form it answers, not another one shown since.
        if (m_form == Form::Recovery)
            setForm(Form::RecoverySent);
        // Released even if another form is shown by now, so the button is ready when recovery is
        // opened again.
        setForgotState(ButtonState::Enable);
        co_return;
    }
    setForgotError(true, response.isConnectionError()
                             ? response.noAnswerText(QStringLiteral("Kesalahan koneksi"))
                             : response.message());
    // Editing the e-mail clears the error, and the button is enabled again if the new address is
    // valid.
    setForgotState(ButtonState::Disable);
}

// Nobody waits for the coroutine, so its outcome reaches the view through the state and error
// signals.
void AuthUserController::submitLogin() {
    startDetached(onSubmitLogin(), "Sign-in");
}

void AuthUserController::submitForgot() {
    startDetached(onSubmitForgot(), "Password recovery");
}

void AuthUserController::changeLibrary() {
    // The theme change runs detached, so the switch to the library page does not wait for it.
    startDetached(AppTheme::changePerpusTheme(), "Library theme");
    Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
}

void AuthUserController::openRegistration() {
    // No argument is needed: the registration page finds this controller already registered, with
    // its library and the fields filled so far.
    startDetached(Navigator::global().toNamed(QStringLiteral("/auth-register")), "Registration");
}

// Deriving the same state again at each keystroke does not notify the view.
void AuthUserController::setLoginState(ButtonState s) {
    setIfChanged(this, m_loginState, s, &AuthUserController::loginStateChanged);
}

void AuthUserController::setRegisterState(ButtonState s) {
    setIfChanged(this, m_registerState, s, &AuthUserController::registerStateChanged);
}

void AuthUserController::setForgotState(ButtonState s) {
    setIfChanged(this, m_forgotState, s, &AuthUserController::forgotStateChanged);
}

void AuthUserController::setLoginError(bool on, const QString& text) {
    // Comparing the text too means that a second error with another message is announced although
    // the flag stays true.
    if (m_isLoginError == on && m_loginErrorText == text)
        return;
    m_isLoginError = on;
    m_loginErrorText = text;
    Q_EMIT loginErrorChanged();
}

void AuthUserController::setRegisterError(bool on, const QString& text) {
    if (m_isRegisterError == on && m_registerErrorText == text)
        return;
    m_isRegisterError = on;
    m_registerErrorText = text;
    Q_EMIT registerErrorChanged();
}

// Kept apart from the sign-in error, so a failed recovery does not mark the sign-in form, nor the
// reverse.
void AuthUserController::setForgotError(bool on, const QString& text) {
    if (m_isForgotError == on && m_forgotErrorText == text)
        return;
    m_isForgotError = on;
    m_forgotErrorText = text;
    Q_EMIT forgotErrorChanged();
}

} // namespace velmora

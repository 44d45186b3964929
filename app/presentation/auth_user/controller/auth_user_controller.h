#pragma once

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "routes/controller.h"
#include "shared/profil_akademik/profil_akademik_input.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QVariant>

#include <optional>

namespace velmora {

// Serves the sign-in page ("/auth-user", with password recovery) and the registration page
// opened over it: both pages share the one instance, so the user name, password and e-mail typed
// on one show on the other.
class VELMORA_APP_EXPORT AuthUserController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the sign-in routes' binding")
    Q_PROPERTY(Form form READ form NOTIFY formChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString nama READ nama WRITE setNama NOTIFY namaChanged)
    Q_PROPERTY(QString noTelepon READ noTelepon WRITE setNoTelepon NOTIFY noTeleponChanged)
    Q_PROPERTY(QString passwordConfirm READ passwordConfirm WRITE setPasswordConfirm NOTIFY
                   passwordConfirmChanged)
    Q_PROPERTY(ProfilAkademikInput* profilAkademik READ profilAkademik CONSTANT)
    Q_PROPERTY(bool isObscure READ isObscure NOTIFY isObscureChanged)
    Q_PROPERTY(bool isPasswordFocused READ isPasswordFocused NOTIFY isPasswordFocusedChanged)
    Q_PROPERTY(QVariant perpustakaanArgumen READ perpustakaanArgumen NOTIFY perpustakaanChanged)
    Q_PROPERTY(QString idPerpustakaan READ idPerpustakaan NOTIFY perpustakaanChanged)
    Q_PROPERTY(QString namaPerpustakaan READ namaPerpustakaan NOTIFY perpustakaanChanged)
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY perpustakaanChanged)
    Q_PROPERTY(ButtonStates::Value loginState READ loginState NOTIFY loginStateChanged)
    Q_PROPERTY(ButtonStates::Value registerState READ registerState NOTIFY registerStateChanged)
    Q_PROPERTY(ButtonStates::Value forgotState READ forgotState NOTIFY forgotStateChanged)
    Q_PROPERTY(bool isLoginError READ isLoginError NOTIFY loginErrorChanged)
    Q_PROPERTY(bool isRegisterError READ isRegisterError NOTIFY registerErrorChanged)
    Q_PROPERTY(bool isForgotError READ isForgotError NOTIFY forgotErrorChanged)
    Q_PROPERTY(QString loginErrorText READ loginErrorText NOTIFY loginErrorChanged)
    Q_PROPERTY(QString registerErrorText READ registerErrorText NOTIFY registerErrorChanged)
    Q_PROPERTY(QString forgotErrorText READ forgotErrorText NOTIFY forgotErrorChanged)
    Q_PROPERTY(bool registerSuksesOpen READ registerSuksesOpen NOTIFY registerSuksesOpenChanged)

public:
    // The form the sign-in page shows: sign-in, password recovery, or recovery's confirmation
    // once the service accepted the request.
    enum class Form { SignIn, Recovery, RecoverySent };
    Q_ENUM(Form)

    // Shown when a member's sign-in answer lacks the tokens or the library the session needs.
    static inline const QString incompleteAnswerText =
        QStringLiteral("Data masuk dari server tidak lengkap. Silakan coba lagi.");
    // Shown when the system keychain refuses the session's tokens (missing or locked).
    static inline const QString secureStoreText = QStringLiteral(
        "Penyimpanan aman sistem tidak tersedia. Buka kunci keychain lalu coba lagi.");
    // Shown as a notice when a registration is accepted after the member left its form.
    static inline const QString registeredElsewhereText =
        QStringLiteral("Akun Berhasil Dibuat. Admin Perguruan Tinggi akan memverifikasi data Anda; "
                       "persetujuan akun dikirimkan via email.");

    explicit AuthUserController(QObject* parent = nullptr);
    ~AuthUserController() override;

    QCoro::Task<> onInit() override;

    Form form() const { return m_form; }
    // "Lupa Password/Username" on the sign-in form.
    Q_INVOKABLE void openRecovery();
    // "Kembali" on the recovery form and on its confirmation.
    Q_INVOKABLE void backToSignIn();
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    QString email() const { return m_email; }
    QString nama() const { return m_nama; }
    QString noTelepon() const { return m_noTelepon; }
    QString passwordConfirm() const { return m_passwordConfirm; }
    void setUsername(const QString& v);
    void setPassword(const QString& v);
    void setEmail(const QString& v);
    void setNama(const QString& v);
    void setNoTelepon(const QString& v);
    void setPasswordConfirm(const QString& v);
    ProfilAkademikInput* profilAkademik() const { return m_profilAkademik; }
    bool isObscure() const { return m_isObscure; }
    bool isPasswordFocused() const { return m_isPasswordFocused; }
    const std::optional<model_perpustakaan::Perpustakaan>& perpustakaan() const {
        return m_perpustakaan;
    }
    // The page stores the library its route carries whenever it is built.
    Q_INVOKABLE void setPerpustakaanArgumen(const QVariant& argument);
    QVariant perpustakaanArgumen() const;
    QString idPerpustakaan() const;
    // The chosen library's name ("-" when it has none) and logo address (empty when none).
    QString namaPerpustakaan() const;
    QString logoUrl() const;
    ButtonState loginState() const { return m_loginState; }
    ButtonState registerState() const { return m_registerState; }
    ButtonState forgotState() const { return m_forgotState; }
    bool isLoginError() const { return m_isLoginError; }
    bool isRegisterError() const { return m_isRegisterError; }
    bool isForgotError() const { return m_isForgotError; }
    QString loginErrorText() const { return m_loginErrorText; }
    QString registerErrorText() const { return m_registerErrorText; }
    QString forgotErrorText() const { return m_forgotErrorText; }
    bool registerSuksesOpen() const { return m_registerSuksesOpen; }

    // Sign-in and recovery. The field setters call the form-change steps themselves, so QML
    // only writes the field; the steps stay callable for an explicit re-evaluation.
    Q_INVOKABLE void onLoginFormChange(const QString& changed = {});
    // With a value, shows (false) or hides (true) the passwords; without one, flips.
    void setObscure(std::optional<bool> value);
    Q_INVOKABLE void toggleObscure() { setObscure(std::nullopt); }
    Q_INVOKABLE void setPasswordFocus(bool focused);
    QCoro::Task<> onSubmitLogin();
    Q_INVOKABLE void onForgotFormChange(const QString& changed = {});
    QCoro::Task<> onSubmitForgot();

    // Registration.
    Q_INVOKABLE void onRegisterFormChange(const QString& changed = {});
    QCoro::Task<> onSubmitRegister();
    // The success dialog's "Mengerti".
    Q_INVOKABLE void closeRegisterSuccess();

    // QML entry points: start the operation without waiting.
    Q_INVOKABLE void submitLogin();
    Q_INVOKABLE void submitForgot();
    Q_INVOKABLE void submitRegister();
    Q_INVOKABLE void changeLibrary();
    Q_INVOKABLE void openRegistration();

Q_SIGNALS:
    void formChanged();
    void usernameChanged();
    void passwordChanged();
    void emailChanged();
    void namaChanged();
    void noTeleponChanged();
    void passwordConfirmChanged();
    void isObscureChanged();
    void isPasswordFocusedChanged();
    void perpustakaanChanged();
    void loginStateChanged();
    void registerStateChanged();
    void forgotStateChanged();
    void loginErrorChanged();
    void registerErrorChanged();
    void forgotErrorChanged();
    void registerSuksesOpenChanged();
    void registerSuksesClosed();

private:
    void clearRegisterForm();
    void setLoginState(ButtonState s);
    void setRegisterState(ButtonState s);
    void setForgotState(ButtonState s);
    void setLoginError(bool on, const QString& text);
    void setRegisterError(bool on, const QString& text);
    void setForgotError(bool on, const QString& text);
    void setForm(Form form);
    // Each form's button follows its fields: a setter re-derives the forms the field belongs to
    // (left alone while that form's request runs).
    void deriveLogin();
    void deriveRegister();
    void deriveForgot();

    Form m_form = Form::SignIn;
    QString m_username;
    QString m_password;
    QString m_email;
    QString m_nama;
    QString m_noTelepon;
    QString m_passwordConfirm;
    ProfilAkademikInput* m_profilAkademik;
    bool m_isObscure = true;
    bool m_isPasswordFocused = false;
    std::optional<model_perpustakaan::Perpustakaan> m_perpustakaan;
    ButtonState m_loginState = ButtonState::Disable;
    ButtonState m_registerState = ButtonState::Disable;
    ButtonState m_forgotState = ButtonState::Disable;
    bool m_isLoginError = false;
    bool m_isRegisterError = false;
    bool m_isForgotError = false;
    QString m_loginErrorText;
    QString m_registerErrorText;
    QString m_forgotErrorText;
    bool m_registerSuksesOpen = false;
};

} // namespace velmora

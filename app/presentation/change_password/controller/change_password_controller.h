/*
 * Holds the state of the password form as QML sees it: three texts, the focused field, the
 * button's state, an error and three obscure flags. Setters and submit are the way in, and signals
 * tell the page what to read again. The button's state and the error are read-only for QML, since
 * the controller derives them.
 */
#pragma once

#include "routes/controller.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>

namespace velmora {

// "/reset-password": the member's password change. Both passwords leave only as digests; on
// success the new access token is stored so the member stays signed in.
class VELMORA_APP_EXPORT ChangePasswordController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(QString oldPassword READ oldPassword WRITE setOldPassword NOTIFY textsChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY textsChanged)
    Q_PROPERTY(
        QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY textsChanged)
    Q_PROPERTY(QString focusedField READ focusedField WRITE setFocus NOTIFY focusedFieldChanged)
    Q_PROPERTY(ButtonStates::Value submitState READ submitState NOTIFY submitStateChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool obscureOld MEMBER m_obscureOld NOTIFY obscureChanged)
    Q_PROPERTY(bool obscureNew MEMBER m_obscureNew NOTIFY obscureChanged)
    Q_PROPERTY(bool obscureConfirm MEMBER m_obscureConfirm NOTIFY obscureChanged)

public:
    using Controller::Controller;

    QString oldPassword() const { return m_old; }
    QString newPassword() const { return m_new; }
    QString confirmPassword() const { return m_confirm; }
    void setOldPassword(const QString& text);
    void setNewPassword(const QString& text);
    void setConfirmPassword(const QString& text);
    QString focusedField() const { return m_focusedField; }
    void setFocus(const QString& key);
    ButtonState submitState() const { return m_submitState; }
    bool isError() const { return m_isError; }
    QString errorText() const { return m_errorText; }

    // Sends the change without looking at the button's state; submit is the guarded entry for QML.
    QCoro::Task<> resetPassword();
    Q_INVOKABLE void submit();

Q_SIGNALS:
    // One signal serves all three texts, so an edit of one makes QML read the others again too.
    void textsChanged();
    void focusedFieldChanged();
    void submitStateChanged();
    void errorChanged();
    void obscureChanged();

private:
    // Each text setter derives the button's state, so the page writes one property per edit.
    void setText(QString& field, const QString& text);
    // Run after a text has changed; it drops a shown error before it derives the button's state.
    void onFormChange();
    void setSubmitState(ButtonState state);

    QString m_old;
    QString m_new;
    QString m_confirm;
    QString m_focusedField;
    // Starts disabled because the three texts start empty, which onFormChange would not accept
    // either.
    ButtonState m_submitState = ButtonState::Disable;
    bool m_isError = false;
    QString m_errorText;
    // QML writes these three directly through MEMBER properties, and the code moc generates emits
    // obscureChanged when a value differs.
    bool m_obscureOld = true;
    bool m_obscureNew = true;
    bool m_obscureConfirm = true;
};

} // namespace velmora

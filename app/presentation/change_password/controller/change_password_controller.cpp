#include "presentation/change_password/controller/change_password_controller.h"

#include "api/auth/data/auth_change_password.h"
#include "routes/navigator.h"
#include "services/shared_preferences_manager.h"
#include "utils/detached_task.h"
#include "utils/hash_string.h"
#include "utils/notices.h"

#include <QPointer>

namespace velmora {

void ChangePasswordController::setText(QString& field, const QString& text) {
    if (field == text)
        return;
    field = text;
    emit textsChanged();
}

void ChangePasswordController::setOldPassword(const QString& text) {
    setText(m_old, text);
}
void ChangePasswordController::setNewPassword(const QString& text) {
    setText(m_new, text);
}
void ChangePasswordController::setConfirmPassword(const QString& text) {
    setText(m_confirm, text);
}

void ChangePasswordController::setFocus(const QString& key) {
    if (m_focusedField == key)
        return;
    m_focusedField = key;
    emit focusedFieldChanged();
}

void ChangePasswordController::onFormChange() {
    if (m_isError) {
        m_isError = false;
        m_errorText.clear();
        emit errorChanged();
        setKirimState(ButtonState::Enable);
    }
    // Compared exactly as typed: no rule beyond non-empty, confirmed and different.
    const bool siap = !m_old.isEmpty() && !m_new.isEmpty() && !m_confirm.isEmpty() &&
                      m_new == m_confirm && m_old != m_new;
    setKirimState(siap ? ButtonState::Enable : ButtonState::Disable);
}

void ChangePasswordController::kirim() {
    if (m_kirimState != ButtonState::Enable)
        return;
    startDetached(resetPassword(), "Password change");
}

QCoro::Task<> ChangePasswordController::resetPassword() {
    QPointer<ChangePasswordController> self(this);
    setKirimState(ButtonState::Loading);
    const QString current = hashString(m_old);
    const QString next = hashString(m_new);
    const auto response = co_await changePassword(current, next);
    if (!self)
        co_return;
    if (!response.data) {
        m_isError = true;
        m_errorText =
            response.isConnectionError() ? QStringLiteral("Kesalahan koneksi") : response.message();
        emit errorChanged();
        setKirimState(ButtonState::Disable);
        co_return;
    }
    showSnackbarSukses(QStringLiteral("Berhasil mengganti Password"));
    // Only the access token changes; the refresh token stays as it is.
    QString access;
    if (response.data->token && response.data->token->accessToken)
        access = *response.data->token->accessToken;
    startDetached(SharedPreferencesManager::writePref(QStringLiteral("access"), access),
                  "Access token write");
    setKirimState(ButtonState::Enable);
    Navigator::global().back();
}

void ChangePasswordController::setKirimState(ButtonState state) {
    if (m_kirimState == state)
        return;
    m_kirimState = state;
    emit kirimStateChanged();
}

} // namespace velmora

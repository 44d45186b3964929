/*
 * Takes the three password texts, decides when they may be sent, and sends the change through
 * MemberAccount. A changed text passes through setText to onFormChange, which clears an earlier
 * error and sets the button's state. submit starts resetPassword when that state is Enable; the
 * coroutine sets Loading, waits for the answer, and then either shows the error or goes back.
 */
#include "presentation/change_password/controller/change_password_controller.h"

#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/member_account.h"
#include "utils/detached_task.h"
#include "utils/hash_string.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace velmora {

void ChangePasswordController::setText(QString& field, const QString& text) {
    if (setIfChanged(this, field, text, &ChangePasswordController::textsChanged))
        onFormChange();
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
    setIfChanged(this, m_focusedField, key, &ChangePasswordController::focusedFieldChanged);
}

void ChangePasswordController::onFormChange() {
    if (m_isError) {
        m_isError = false;
        m_errorText.clear();
        Q_EMIT errorChanged();
        setSubmitState(ButtonState::Enable);
    }
    // Compared exactly as typed: no rule beyond non-empty, confirmed and different.
    const bool siap = !m_old.isEmpty() && !m_new.isEmpty() && !m_confirm.isEmpty() &&
                      m_new == m_confirm && m_old != m_new;
    // Old abc with new xyz and confirm xyz gives Enable; confirm xy, or abc as the new text too,
    // gives Disable.
    setSubmitState(siap ? ButtonState::Enable : ButtonState::Disable);
}

void ChangePasswordController::submit() {
    // resetPassword does not test the state itself, so this guard is what keeps an incomplete form
    // or a second tap during Loading from sending.
    if (m_submitState != ButtonState::Enable)
        return;
    startDetached(resetPassword(), "Password change");
}

QCoro::Task<> ChangePasswordController::resetPassword() {
    setSubmitState(ButtonState::Loading);
    // The session stores the new access token even if this page is left meanwhile. The task is
    // named, not built inside the co_await (GCC 12 destroys such temporaries twice).
    auto change = Registry::global().find<MemberAccount>().changePassword(hashString(m_old),
                                                                          hashString(m_new));
    const auto answered = co_await whileAlive(this, std::move(change));
    // Without an answer the coroutine ends before touching a member, as the controller may be
    // gone.
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        m_isError = true;
        m_errorText = response.isConnectionError()
                          ? response.noAnswerText(QStringLiteral("Kesalahan koneksi"))
                          : response.message();
        Q_EMIT errorChanged();
        // Stays disabled after a failure until an edit clears the error and onFormChange judges
        // the texts again.
        setSubmitState(ButtonState::Disable);
        co_return;
    }
    setSubmitState(ButtonState::Enable);
    Navigator::global().back();
}

void ChangePasswordController::setSubmitState(ButtonState state) {
    setIfChanged(this, m_submitState, state, &ChangePasswordController::submitStateChanged);
}

} // namespace velmora

/*
 * Takes a library code, typed, remembered or returned by the search page, looks it up and opens
 * the sign-in page for the library found. The three sources meet in setKode(), and onSubmit()
 * sends what it stored. Between lookups the button's state follows the code; a failed lookup shows
 * an error and disables the button until the code is entered again.
 */
#include "presentation/auth_library/controller/auth_library_controller.h"

#include "api/api_response.h"
#include "api/perpustakaan/data/perpustakaan_get_one.h"
#include "routes/navigator.h"
#include "services/shared_preferences_manager.h"
#include "shared/sign_in/library_argument.h"
#include "theme/app_theme.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace velmora {

AuthLibraryController::AuthLibraryController(QObject* parent) : Controller(parent) {}

QCoro::Task<> AuthLibraryController::onInit() {
    const auto stored = co_await whileAlive(
        this, SharedPreferencesManager::readPref<QString>(QStringLiteral("kodePerpustakaan")));
    // The outer value is missing when the controller is gone, the inner one when no code is
    // stored.
    if (!stored || !*stored)
        co_return;
    // A stored empty code still enables "Lanjut" until the field is edited.
    setKode(**stored);
    setSubmitState(ButtonState::Enable);
}

void AuthLibraryController::setKode(const QString& kode) {
    // During a lookup the state stays Loading, since deriving it would show the button as ready
    // beside a running request.
    if (setIfChanged(this, m_kode, kode, &AuthLibraryController::kodeChanged) &&
        m_submitState != ButtonState::Loading)
        deriveSubmitState();
}

void AuthLibraryController::onKodeChanged(const QString& text) {
    // setKode() does nothing for an equal text, so the state is derived directly to clear a shown
    // error.
    if (text != m_kode)
        setKode(text);
    else
        deriveSubmitState();
}

void AuthLibraryController::deriveSubmitState() {
    const QString& text = m_kode;
    if (m_isError) {
        setError(false, m_errorText);
        setSubmitState(ButtonState::Enable);
    }
    setSubmitState(text.isEmpty() ? ButtonState::Disable : ButtonState::Enable);
}

QCoro::Task<> AuthLibraryController::onSubmit() {
    setSubmitState(ButtonState::Loading);
    // The code goes out exactly as typed: not trimmed, not case-folded.
    const auto answered = co_await whileAlive(this, cariPerpustakaanDenganKode(m_kode));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        setError(true, response.isConnectionError()
                           ? response.noAnswerText(QStringLiteral("Kesalahan koneksi"))
                           : response.message());
        setSubmitState(ButtonState::Disable);
        co_return;
    }
    m_perpustakaan = *response.data;
    // Released because the member may come back to this page from the one opened next.
    setSubmitState(ButtonState::Enable);
    startDetached(AppTheme::changePerpusTheme(), "Library theme");
    startDetached(
        Navigator::global().toNamed(QStringLiteral("/auth-user"), libraryArgument(*m_perpustakaan)),
        "Sign-in page");
}

QCoro::Task<> AuthLibraryController::cariKode() {
    Q_EMIT lepasFokus();
    const auto answered =
        co_await whileAlive(this, Navigator::global().toNamed(QStringLiteral("/auth-cari-kode")));
    if (!answered)
        co_return;
    const QVariant& chosen = *answered;
    // Leaving the search without a choice gives no text; the code and a shown error then stay as
    // they were.
    if (chosen.typeId() != QMetaType::QString || chosen.toString().isEmpty())
        co_return;
    // The chosen code is stored first because onSubmit() takes no argument and sends m_kode.
    setKode(chosen.toString());
    setError(false, std::nullopt);
    co_await onSubmit();
}

void AuthLibraryController::submit() {
    startDetached(onSubmit(), "Library lookup");
}

void AuthLibraryController::cari() {
    startDetached(cariKode(), "University search");
}

void AuthLibraryController::setSubmitState(ButtonState state) {
    setIfChanged(this, m_submitState, state, &AuthLibraryController::submitStateChanged);
}

void AuthLibraryController::setError(bool isError, std::optional<QString> text) {
    // Flag and text share one signal, so they are compared together and both set before it goes
    // out.
    if (m_isError == isError && m_errorText == text)
        return;
    m_isError = isError;
    m_errorText = std::move(text);
    Q_EMIT errorChanged();
}

} // namespace velmora

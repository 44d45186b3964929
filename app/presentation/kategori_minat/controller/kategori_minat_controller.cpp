/*
 * Fills the choice from the member's profile and the rows from the library's catalogue, then
 * measures each tap against the starting list in m_awal. The save button's state follows that
 * comparison, and its Loading value doubles as the lock against a second save. A save sends the
 * whole list through the member's account. An answer with data closes the screen; one without
 * leaves it open with the choice intact and the button enabled.
 */
#include "presentation/kategori_minat/controller/kategori_minat_controller.h"

#include "api/pesan_galat.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QPointer>

namespace velmora {

KategoriMinatController::KategoriMinatController(QObject* parent)
    : Controller(parent), m_kategori(this) {}

QCoro::Task<> KategoriMinatController::onInit() {
    // With no session, no profile or no stored list, the screen starts with nothing chosen.
    const MemberSession* member = memberSession();
    const std::optional<AuthProfile> profile = member ? member->profile() : std::nullopt;
    m_awal = profile && profile->kategoriMinat ? *profile->kategoriMinat : QStringList();
    // Duplicates in the stored list count once, as in a set.
    m_dipilih.clear();
    for (const QString& id : std::as_const(m_awal)) {
        if (!m_dipilih.contains(id))
            m_dipilih.append(id);
    }
    Q_EMIT dipilihChanged();

    QList<model_katalog_perpus_all::KatalogBukuPerpustakaan> shown;
    if (const LibraryContext* library = libraryContext(); library && library->katalog()) {
        for (const auto& kategori : *library->katalog()) {
            // Deleted categories are left out, and so are those without an id, since the id is
            // what toggle() records.
            if (!kategori.deletedAt && kategori.id && !kategori.id->isEmpty())
                shown.append(kategori);
        }
    }
    m_kategori.setRecords(std::move(shown));
    co_return;
}

// Order does not count. From [a, b], taking a away and choosing it again gives [b, a]: same size,
// every starting id found, so nothing has changed.
bool KategoriMinatController::adaPerubahan() const {
    if (m_dipilih.size() != m_awal.size())
        return true;
    for (const QString& id : m_awal) {
        if (!m_dipilih.contains(id))
            return true;
    }
    return false;
}

void KategoriMinatController::toggle(const QString& id) {
    // Taking an id away and choosing it again moves it to the end.
    if (!m_dipilih.removeOne(id))
        m_dipilih.append(id);
    Q_EMIT dipilihChanged();
    // While a save runs the button stays Loading; simpan() sets it again once the answer is in.
    if (m_simpanState != ButtonState::Loading)
        setSimpanState(adaPerubahan() ? ButtonState::Enable : ButtonState::Disable);
}

void KategoriMinatController::simpanSekarang() {
    if (m_simpanState == ButtonState::Loading)
        return;
    startDetached(simpan(), "Reading interests");
}

QCoro::Task<> KategoriMinatController::simpan() {
    // An unchanged choice sends no request and just leaves the screen.
    if (!adaPerubahan()) {
        Navigator::global().back();
        co_return;
    }
    setSimpanState(ButtonState::Loading);
    UpdateProfileInput input;
    input.kategoriMinat = QList<QString>(m_dipilih.begin(), m_dipilih.end());
    // The account finishes the save and reloads the session even when this screen is gone.
    auto request = Registry::global().find<MemberAccount>().updateProfile(std::move(input));
    // Empty when this controller was destroyed during the wait; no member may be touched after
    // that.
    const auto answered = co_await whileAlive(this, std::move(request));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        setSimpanState(ButtonState::Enable);
        showSnackbarGagal(response.isConnectionError()
                              ? response.noAnswerText(QStringLiteral("Kesalahan koneksi"))
                              : pesanGalat(response.error).value_or(QStringLiteral("null")));
        co_return;
    }
    setSimpanState(ButtonState::Enable);
    // From here on no member is used, because going back can remove this controller.
    Navigator::global().back();
    showSnackbarSukses(QStringLiteral("Kategori minat diperbarui"));
}

void KategoriMinatController::setSimpanState(ButtonState state) {
    setIfChanged(this, m_simpanState, state, &KategoriMinatController::simpanStateChanged);
}

} // namespace velmora

/*
 * Loads the list of partner libraries, filters it by the typed query and fills the row model the
 * page shows. A changed query and a finished load both lead to tampilkanHasil(), which rebuilds
 * the rows from the full list. Choosing a row closes the page with that library's code as the
 * result.
 */
#include "presentation/auth_cari_kode/controller/auth_cari_kode_controller.h"

#include "api/api_path.h"
#include "api/api_response.h"
#include "api/perpustakaan/data/perpustakaan_get_publik.h"
#include "presentation/auth_cari_kode/controller/saring_perguruan_tinggi.h"
#include "routes/navigator.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace velmora {

AuthCariKodeController::AuthCariKodeController(QObject* parent) : Controller(parent) {
    connect(this, &AuthCariKodeController::queryChanged, this,
            &AuthCariKodeController::tampilkanHasil);
}

QCoro::Task<> AuthCariKodeController::onInit() {
    // Started without waiting, so onInit() ends while the list is still being fetched.
    startDetached(muat(), "University list");
    co_return;
}

void AuthCariKodeController::setQuery(const QString& query) {
    setIfChanged(this, m_query, query, &AuthCariKodeController::queryChanged);
}

QList<model_perpustakaan::Perpustakaan> AuthCariKodeController::hasil() const {
    return saringPerguruanTinggi(m_daftarPerpustakaan, m_query);
}

void AuthCariKodeController::tampilkanHasil() {
    // A query typed before the list has arrived is only stored; muat() applies it when it fills
    // the rows.
    if (!m_muatSelesai)
        return;
    QList<BarisPerguruanTinggi> rows;
    for (const auto& library : hasil()) {
        QString logoId;
        if (library.assetLogo && library.assetLogo->id)
            logoId = *library.assetLogo->id;
        // The whole library stays in the row so that pilih() hands back its real code and not the
        // "-" shown for a missing one.
        rows.append(BarisPerguruanTinggi{
            namaPerguruanTinggi(library), library.kode.value_or(QStringLiteral("-")),
            logoId.isEmpty() ? QString() : APIPath::publicAsset(logoId), library});
    }
    m_hasil.setRecords(std::move(rows));
}

QCoro::Task<> AuthCariKodeController::muat() {
    setLoading(true);
    setErrorText(std::nullopt);
    auto request = getPerpustakaanPublik();
    const auto answered = co_await whileAlive(this, std::move(request));
    if (!answered)
        co_return;
    const auto& response = *answered;
    if (!response.data) {
        // The previous entries stay in memory but are not shown while the error is.
        setErrorText(response.isConnectionError()
                         ? response.noAnswerText(QStringLiteral(
                               "Tidak dapat terhubung. Periksa koneksi internet Anda."))
                         : QStringLiteral("Daftar perguruan tinggi gagal dimuat."));
    } else {
        m_daftarPerpustakaan = response.data->listPerpustakaan;
        // Set before the call below, which does nothing while it is false.
        m_muatSelesai = true;
        tampilkanHasil();
    }
    setLoading(false);
}

void AuthCariKodeController::muatUlang() {
    startDetached(muat(), "University list");
}

void AuthCariKodeController::pilih(int index) {
    // With 3 rows the indices 0 to 2 pass, while -1 and 3 are ignored.
    if (index < 0 || index >= m_hasil.count())
        return;
    pilih(m_hasil.at(index).perpustakaan);
}

void AuthCariKodeController::pilih(const model_perpustakaan::Perpustakaan& library) {
    // A library without a code gives an invalid QVariant, which cariKode() on the library page
    // takes as no choice.
    Navigator::global().back(library.kode ? QVariant(*library.kode) : QVariant());
}

void AuthCariKodeController::setLoading(bool loading) {
    setIfChanged(this, m_isLoading, loading, &AuthCariKodeController::isLoadingChanged);
}

void AuthCariKodeController::setErrorText(std::optional<QString> text) {
    setIfChanged(this, m_errorText, std::move(text), &AuthCariKodeController::errorTextChanged);
}

} // namespace velmora

#include "presentation/index/controller/index_controller.h"

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "api/perpustakaan/data/perpustakaan_get_one.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "shared/widget/notices.h"

#include <QDebug>
#include <QPointer>

namespace velmora {

namespace {
const QString kKodePerpustakaan = QStringLiteral("kodePerpustakaan");

// The failure notice of the home context: a connection error without a title, otherwise the
// service's message under "Error <status>"; nothing when the error carries no message.
template <class T> void showFailure(const APIResponse<T>& response) {
    if (response.isConnectionError()) {
        showSnackbarGagal(QStringLiteral("Terjadi kesalahan koneksi"));
        return;
    }
    const auto* body = response.error ? std::get_if<wire::Json>(&*response.error) : nullptr;
    if (!body || !body->is_object() || !body->contains("message"))
        return;
    showSnackbarGagal(response.message(QStringLiteral(", ")),
                      QStringLiteral("Error ") + QString::number(response.statusCode.value_or(0)));
}
} // namespace

QCoro::Task<> IndexController::onInit() {
    const quint64 load = ++m_load;
    setPerpustakaan(std::nullopt);
    QPointer<IndexController> self(this);
    std::optional<QString> kode;
    try {
        kode = co_await SharedPreferencesManager::readPref<QString>(kKodePerpustakaan);
    } catch (const std::exception& e) {
        qDebug() << "Library code unreadable:" << e.what();
    }
    if (!self || load != m_load || !kode)
        co_return;
    APIResponse<model_perpustakaan::Perpustakaan> response = co_await getOnePerpustakaan(*kode);
    // A later reload, or the end of this controller's route, makes this answer stale.
    if (!self || load != m_load)
        co_return;
    if (response.data)
        setPerpustakaan(std::move(response.data));
    else
        showFailure(response);
}

void IndexController::setPerpustakaan(
    std::optional<model_perpustakaan::Perpustakaan> perpustakaan) {
    if (!m_perpustakaan && !perpustakaan)
        return;
    m_perpustakaan = std::move(perpustakaan);
    emit perpustakaanChanged();
}

QString IndexController::namaPerpustakaan() const {
    return m_perpustakaan ? m_perpustakaan->nama.value_or(QString()) : QString();
}

QString IndexController::logoId() const {
    if (!m_perpustakaan || !m_perpustakaan->assetLogo)
        return {};
    return m_perpustakaan->assetLogo->id.value_or(QString());
}

QVariant IndexController::perpustakaanVariant() const {
    return m_perpustakaan ? wire::toVariant(wire::write(*m_perpustakaan)) : QVariant();
}

std::optional<QString> idPerpustakaanAktif() {
    Registry& registry = Registry::global();
    if (!registry.isRegistered<IndexController>())
        return std::nullopt;
    const auto& perpustakaan = registry.find<IndexController>().perpustakaan();
    if (!perpustakaan || !perpustakaan->id || perpustakaan->id->isEmpty())
        return std::nullopt;
    return perpustakaan->id;
}

} // namespace velmora

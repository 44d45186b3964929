#include "presentation/category/controller/category_controller.h"

#include "api/buku-perpustakaan/data/buku_perpustakaan_get_all.h"
#include "session/library_context.h"
#include "utils/detached_task.h"
#include "utils/notices.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace velmora {

CategoryController::CategoryController(const QVariant& argument, QObject* parent)
    : Controller(parent), m_kategori(argument.value<Kategori>()), m_filter(this),
      m_pager([this] { return currentQuery(); }, this) {
    // A search shows the placeholders until it answers; a failed one leaves them.
    m_pager.setNoneWhileSearching(true);
}

QCoro::Task<> CategoryController::onInit() {
    // Back to none: a search or a page still on its way turns stale here.
    m_pager.reset();
    const quint64 generation = m_pager.list().generation();
    const std::optional<QString> libraryId = idPerpustakaanAktif();
    if (!libraryId) {
        m_pager.list().setRecords({});
        co_return;
    }
    const wire::Json query = currentQuery().toJson();
    const QString& id = *libraryId;
    const std::optional<CancelToken> noToken;
    // A late answer can be a large page: it is freed on a worker, not on the window's thread.
    auto answered = co_await whileAlive(this, getAllBukuPerpustakaan(id, query, noToken),
                                        freeAnswerOnWorker<ModelAllBukuPerpustakaan>);
    if (!answered)
        co_return;
    // Overtaken by a search (or another refresh): its answer is the one to show.
    if (generation != m_pager.list().generation()) {
        freeAnswerOnWorker(std::move(*answered));
        co_return;
    }
    APIResponse<ModelAllBukuPerpustakaan>& response = *answered;
    if (!response.data) {
        if (response.isConnectionError())
            showSnackbarGagal(response.noAnswerText(QStringLiteral("Terjadi kesalahan koneksi")));
        else
            showSnackbarGagal(response.message(QStringLiteral(", ")),
                              QStringLiteral("Error: ") +
                                  QString::number(response.statusCode.value_or(0)));
        co_return;
    }
    m_pager.setFirstPage(std::move(response.data->payload));
}

QCoro::QmlTask CategoryController::refresh() {
    return onInit();
}

void CategoryController::onClose() {
    m_filter.dispose();
}

QString CategoryController::nama() const {
    return m_kategori.nama.value_or(QStringLiteral("-"));
}

QString CategoryController::emptyText() const {
    return QStringLiteral("Tidak ada buku di Katalog ") + nama();
}

void CategoryController::onSearch(const QString& text) {
    setIfChanged(this, m_teks, text, &CategoryController::teksChanged);
    m_pager.search();
}

void CategoryController::terapkanFilter() {
    onSearch(m_teks);
}

CatalogueQuery CategoryController::currentQuery() const {
    CatalogueQuery query;
    query.q = m_teks.trimmed();
    query.katalogBukuPerpustakaanId = m_kategori.id;
    query.filter = m_filter.toQueryJson();
    return query;
}

} // namespace velmora

#include "shared/paging/catalogue_pager.h"

#include "api/api_client.h"
#include "api/buku-perpustakaan/data/buku_perpustakaan_get_all.h"
#include "session/library_context.h"
#include "shared/paging/open_book.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QPointer>

namespace velmora {

CataloguePager::CataloguePager(QueryBuilder query, QObject* parent, LibraryId libraryId)
    : QObject(parent), m_query(std::move(query)), m_libraryId(std::move(libraryId)),
      m_fetch([](QString id, wire::Json q, std::optional<CancelToken> cancel) {
          return getAllBukuPerpustakaan(std::move(id), std::move(q), std::move(cancel));
      }),
      m_items(this) {
    if (!m_libraryId)
        m_libraryId = [] { return idPerpustakaanAktif(); };
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounce);
    connect(&m_debounce, &QTimer::timeout, this,
            [this] { startDetached(searchNow(), "Catalogue search"); });
    m_items.setPagedByPosition(true);
    connect(&m_items, &RecordListModelBase::fetchMoreRequested, this,
            [this] { startDetached(loadMore(), "Catalogue next page"); });
}

void CataloguePager::search() {
    // The query has changed: a first page of the one before that is still on its way would show
    // (and a screen reader speak) results for what the box no longer holds.
    if (m_cancel)
        m_cancel->cancel();
    m_debounce.start();
}

QCoro::Task<> CataloguePager::searchNow() {
    m_debounce.stop();
    setPage(2);
    CatalogueQuery query = m_query();
    query.page.reset();
    if (m_cancel)
        m_cancel->cancel();
    m_cancel = CancelToken();
    const CancelToken cancel = *m_cancel;
    if (m_noneWhileSearching)
        m_items.clear();
    // A new first page: load-more answers of the one before are stale from here on.
    const quint64 generation = m_items.nextGeneration();
    m_firstPagePending = true;
    const std::optional<QString> libraryId = m_libraryId();
    if (!libraryId) {
        m_firstPagePending = false;
        showFirstPage({});
        setLoadingMore(false);
        Q_EMIT firstPageApplied();
        co_return;
    }
    // Named, not built inside the co_await (GCC 12 destroys such temporaries twice).
    const wire::Json json = query.toJson();
    const std::optional<CancelToken> token = cancel;
    const QString& id = *libraryId;
    auto answered = co_await whileAlive(this, m_fetch(id, json, token),
                                        freeAnswerOnWorker<ModelAllBukuPerpustakaan>);
    if (!answered)
        co_return;
    if (cancel.isCancelled() || generation != m_items.generation()) {
        freeAnswerOnWorker(std::move(*answered));
        co_return;
    }
    APIResponse<ModelAllBukuPerpustakaan>& response = *answered;
    // A failed search shows no message; it keeps what was shown unless told otherwise. What is
    // shown is then no page of the current query, so no next page of it may follow.
    if (!response.data) {
        if (m_noneOnFailure)
            m_items.clear();
        co_return;
    }
    m_firstPagePending = false;
    showFirstPage(visibleItems(std::move(response.data->payload)));
    Q_EMIT firstPageApplied();
}

void CataloguePager::setFirstPage(QList<Item> payload) {
    m_items.nextGeneration();
    m_firstPagePending = false;
    showFirstPage(visibleItems(std::move(payload)));
    setPage(2);
}

void CataloguePager::reset(int page) {
    m_debounce.stop();
    if (m_cancel)
        m_cancel->cancel();
    m_items.clear();
    m_firstPagePending = false;
    // A next page still out is stale now; its answer must not end the next one's flag.
    m_loadMoreRequest = 0;
    setLoadingMore(false);
    setPage(page);
}

QCoro::Task<> CataloguePager::loadMore() {
    // Until a first page of the new query is shown (on its way, or failed) the list still shows
    // the previous query's results: their next page would be asked with the new query and land
    // under the old results.
    if (m_isLoadingMore || m_debounce.isActive() || m_firstPagePending)
        co_return;
    setLoadingMore(true);
    const quint64 request = ++m_loadMoreCounter;
    m_loadMoreRequest = request;
    const quint64 generation = m_items.generation();
    const std::optional<QString> libraryId = m_libraryId();
    if (!libraryId) {
        m_items.setRecords({});
        endLoadMore(request);
        co_return;
    }
    CatalogueQuery query = m_query();
    query.page = m_page;
    const wire::Json json = query.toJson();
    const std::optional<CancelToken> noToken;
    const QString& id = *libraryId;
    QPointer<CataloguePager> self(this);
    APIResponse<ModelAllBukuPerpustakaan> response = co_await m_fetch(id, json, noToken);
    if (!self) {
        freeAnswerOnWorker(std::move(response));
        co_return;
    }
    // An empty page or a failure leaves the counter, so the next end asks for the same page.
    const bool stale = generation != m_items.generation();
    if (!stale && response.data && !response.data->payload.isEmpty()) {
        if (m_items.loaded())
            m_items.append(visibleItems(std::move(response.data->payload)));
        setPage(m_page + 1);
    } else {
        freeAnswerOnWorker(std::move(response));
    }
    endLoadMore(request);
}

void CataloguePager::endLoadMore(quint64 request) {
    if (m_loadMoreRequest != request)
        return;
    m_loadMoreRequest = 0;
    setLoadingMore(false);
    // After an empty or failed page the next report of the end asks for the same page again.
    m_items.setMoreAvailable(true);
}

void CataloguePager::showFirstPage(QList<Item> items) {
    m_items.setRecords(std::move(items));
    m_items.setMoreAvailable(true);
}

void CataloguePager::openBook(int row) {
    if (row < 0 || row >= m_items.count())
        return;
    openBookPage(m_items.at(row));
}

QList<CataloguePager::Item> CataloguePager::visibleItems(QList<Item> payload) {
    payload.removeIf([](const Item& item) { return !item.isVisible.value_or(false); });
    return payload;
}

void CataloguePager::setLoadingMore(bool loading) {
    setIfChanged(this, m_isLoadingMore, loading, &CataloguePager::isLoadingMoreChanged);
}

void CataloguePager::setPage(int page) {
    setIfChanged(this, m_page, page, &CataloguePager::pageChanged);
}

} // namespace velmora

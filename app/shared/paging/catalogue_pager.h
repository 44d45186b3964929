#pragma once

#include "velmora_app.h"

#include "api/api_response.h"
#include "api/buku-perpustakaan/data/catalogue_query.h"
#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/cancel_token.h"
#include "shared/model/book_list_model.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace velmora {

// The paging of every catalogue list that grows as the member scrolls: the list (none until the
// first answer), the next page to ask for, the load-more flag, debounced and cancellable first
// pages, and the rule that only visible items are kept. The list is paged by position: its view
// (or the page around it) reports the very end to the list, whose fetchMore asks for the next
// page here.
//
// The owner gives the query of its current first page and where the library id comes from. A
// new first page bumps the list's generation; a load-more page of an older first page that comes
// back after it is dropped instead of being appended to the newer results.
class VELMORA_APP_EXPORT CataloguePager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a screen controller")
    Q_PROPERTY(velmora::RecordListModelBase* items READ items CONSTANT)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)

public:
    using Item = model_all_buku_perpustakaan::Payload;
    using QueryBuilder = std::function<CatalogueQuery()>;
    using LibraryId = std::function<std::optional<QString>()>;
    using Fetch = std::function<QCoro::Task<APIResponse<ModelAllBukuPerpustakaan>>(
        QString libraryId, wire::Json query, std::optional<CancelToken> cancel)>;

    static constexpr std::chrono::milliseconds kDebounce{250};

    // `libraryId` defaults to the active library (idPerpustakaanAktif).
    explicit CataloguePager(QueryBuilder query, QObject* parent = nullptr,
                            LibraryId libraryId = {});

    RecordListModelBase* items() { return &m_items; }
    BookListModel& list() { return m_items; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    int page() const { return m_page; }

    // Tests and the benchmark replace the request or shorten the wait.
    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    void setDebounce(std::chrono::milliseconds wait) { m_debounce.setInterval(wait); }

    // How a new first page shows while it is on its way and when it fails. By default the list
    // keeps what it shows in both cases; `noneWhileSearching` turns it to none (placeholders)
    // when the request goes out, `noneOnFailure` when the request fails.
    void setNoneWhileSearching(bool none) { m_noneWhileSearching = none; }
    void setNoneOnFailure(bool none) { m_noneOnFailure = none; }

    // Restarts the wait; when it ends, the first page is asked for. A first page still on its way
    // is dropped at once: it answers an older query.
    Q_INVOKABLE void search();
    // The first page now, without the wait.
    QCoro::Task<> searchNow();

    // A first page that came another way (the home context's own request): it becomes the list
    // and the next page is 2. A failed first page leaves the list and the counter alone.
    void setFirstPage(QList<Item> payload);
    // Back to none with the given next page, dropping whatever is in flight.
    void reset(int page = 2);

    // The next page; nothing while a new first page waits, is on its way or has failed.
    QCoro::Task<> loadMore();

    // Opens the book page with the item at this row.
    Q_INVOKABLE void openBook(int row);

    // The items of a page that are to be shown: those whose isVisible is true, in order. Pass the
    // page's own list (moved): its items are kept where they are, not copied, so a page of
    // thousands costs no copy and no freeing of them on this thread.
    static QList<Item> visibleItems(QList<Item> payload);

Q_SIGNALS:
    void isLoadingMoreChanged();
    void pageChanged();
    // A first page has been applied (or found empty for want of a library).
    void firstPageApplied();

private:
    void setLoadingMore(bool loading);
    // Ends the load-more flag when it still belongs to this request.
    void endLoadMore(quint64 request);
    void setPage(int page);
    // The list shows a first page: a next page may follow.
    void showFirstPage(QList<Item> items);

    QueryBuilder m_query;
    LibraryId m_libraryId;
    Fetch m_fetch;
    BookListModel m_items;
    QTimer m_debounce;
    std::optional<CancelToken> m_cancel;
    int m_page = 2;
    bool m_isLoadingMore = false;
    quint64 m_loadMoreCounter = 0;
    quint64 m_loadMoreRequest = 0;   // the next-page request the flag belongs to; 0 for none
    bool m_firstPagePending = false; // asked for, not yet shown
    bool m_noneWhileSearching = false;
    bool m_noneOnFailure = false;
};

} // namespace velmora

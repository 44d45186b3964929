/*
 * Drives a searchable book catalogue. The title text and the chosen category are kept here, and
 * the pager fetches them through the currentQuery callback given to it in the constructor. Each
 * change is therefore stored before the pager is asked to search. The categories load in a
 * detached task beside the first page, and a run counter keeps an older answer from replacing a
 * newer one.
 */
#include "presentation/books/controller/books_controller.h"

#include "api/katalog-perpus/data/get_all_katalog_perpus.h"
#include "session/library_context.h"
#include "shared/paging/price_sort.h"
#include "shared/widget/failure_notice.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <chrono>

namespace velmora {

BooksController::BooksController(QObject* parent)
    : Controller(parent), m_pager([this] { return currentQuery(); }, this), m_katalogModel(this) {
    // The grid keeps the previous books while a search is on its way; a failed one shows the
    // placeholders.
    m_pager.setNoneOnFailure(true);
}

QCoro::Task<> BooksController::onInit() {
    if (m_katalog) {
        m_katalog.reset();
        m_katalogModel.clear();
    }
    // Must come before searchNow, whose query would otherwise still carry the old category.
    if (m_kategoriTerpilih) {
        m_kategoriTerpilih.reset();
        Q_EMIT kategoriTerpilihChanged();
    }
    const std::optional<QString> libraryId = idPerpustakaanAktif();
    if (libraryId)
        startDetached(loadKatalog(*libraryId), "Catalogue categories");
    // Without a library the first page is an empty list and nothing is sent.
    co_await m_pager.searchNow();
}

QCoro::QmlTask BooksController::refresh() {
    return onInit();
}

QCoro::Task<> BooksController::loadKatalog(QString libraryId) {
    // A refresh started meanwhile asks again; only the latest answer counts.
    const quint64 run = ++m_katalogRun;
    auto answered = co_await whileAlive(this, getAllKatalogPerpus(libraryId));
    // The order of the tests matters: with no answer the task ends before it touches a member, and
    // only then is the run number compared.
    if (!answered || run != m_katalogRun)
        co_return;
    APIResponse<KatalogPerpusAll>& response = *answered;
    if (!response.data) {
        showFailure(response);
        co_return;
    }
    QList<Kategori> kept;
    for (const Kategori& kategori : response.data->listKatalogBukuPerpustakaan) {
        if (!kategori.deletedAt)
            kept.append(kategori);
    }
    // The model is filled first, because the move below empties kept.
    m_katalogModel.setRecords(kept);
    m_katalog = std::move(kept);
    // The chosen category's place in the new list.
    Q_EMIT kategoriTerpilihChanged();
}

// Matches by id, since a reload replaces the records. A choice missing from the new list gives -1
// here but still filters the query.
int BooksController::kategoriTerpilihIndex() const {
    if (!m_katalog || !m_kategoriTerpilih)
        return -1;
    for (int i = 0; i < m_katalog->size(); ++i) {
        if (m_katalog->at(i).id == m_kategoriTerpilih->id)
            return i;
    }
    return -1;
}

QString BooksController::judulHalaman() const {
    return QStringLiteral("Semua Buku ") +
           (m_kategoriTerpilih ? m_kategoriTerpilih->nama.value_or(QString()) : QString());
}

void BooksController::search(const QString& text) {
    setIfChanged(this, m_judul, text, &BooksController::judulChanged);
    // Set before search() so that it applies to this request. changeCategory comes through here
    // too, so its request waits as well while a title is set.
    m_pager.setDebounce(text.isEmpty() ? std::chrono::milliseconds(0) : CataloguePager::kDebounce);
    m_pager.search();
}

void BooksController::changeCategory(const std::optional<Kategori>& kategori) {
    // True when neither side has a category or both have the same id; other fields are not
    // compared.
    const bool same = kategori.has_value() == m_kategoriTerpilih.has_value() &&
                      (!kategori || kategori->id == m_kategoriTerpilih->id);
    if (same)
        return;
    m_kategoriTerpilih = kategori;
    Q_EMIT kategoriTerpilihChanged();
    search(m_judul);
}

void BooksController::changeCategoryAt(int index) {
    if (index < 0) {
        changeCategory(std::nullopt);
        return;
    }
    if (m_katalog && index < m_katalog->size())
        changeCategory(m_katalog->at(index));
}

void BooksController::showFilter() {
    Q_EMIT filterRequested();
}

void BooksController::onSearch() {
    m_isSearchVisible = !m_isSearchVisible;
    Q_EMIT isSearchVisibleChanged();
}

void BooksController::sortBooks() {
    if (!m_pager.list().loaded())
        return;
    // The flag holds the direction of the next sort: the first call sorts with false and leaves
    // true, the second sorts with true and leaves false.
    sortByRentPrice(m_pager.list(), m_sortAscending);
    m_sortAscending = !m_sortAscending;
    Q_EMIT sortAscendingChanged();
}

CatalogueQuery BooksController::currentQuery() const {
    CatalogueQuery query;
    query.judul = m_judul;
    if (m_kategoriTerpilih)
        query.katalogBukuPerpustakaanId = m_kategoriTerpilih->id;
    return query;
}

} // namespace velmora

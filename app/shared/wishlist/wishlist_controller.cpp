/*
 * Loads the member's wishlist, filters and sorts it by title, and mirrors the shown list into the
 * grid's row model. onInit() fills the full and the shown list, runSearch() replaces the shown one
 * with a fresh list, and sort() reorders the shown one in place. Each of them ends in update(),
 * which brings the rows up to date before it notifies the views.
 */
#include "shared/wishlist/wishlist_controller.h"

#include "api/json/wire_fields.h"
#include "api/wishlist/data/wishlist_get_all.h"
#include "session/library_context.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <algorithm>

namespace velmora {

WishlistController::WishlistController(QObject* parent) : Controller(parent) {
    m_searchDebounce.setSingleShot(true);
    m_searchDebounce.setInterval(kSearchDelayMs);
    connect(&m_searchDebounce, &QTimer::timeout, this, &WishlistController::runSearch);
}

QCoro::Task<> WishlistController::onInit() {
    update();
    setSearchText({});
    m_cancelToken.cancel();
    m_cancelToken = CancelToken();
    // The coroutine keeps its own copy because a later call replaces m_cancelToken while this one
    // waits; the check after the read must ask about this call's token.
    const CancelToken token = m_cancelToken;

    const std::optional<QString> perpustakaanId = idPerpustakaanAktif();
    // Without an active library the lists become empty, not null: isLoaded() turns true and
    // kosong() gives belumAda.
    if (!perpustakaanId) {
        m_wishlist = std::make_shared<List>();
        m_wishlistTampil = std::make_shared<List>();
        update();
        co_return;
    }
    auto answered = co_await whileAlive(this, getAllWishlist(*perpustakaanId, token));
    if (!answered)
        co_return;
    APIResponse<WishlistAll>& response = *answered;
    // A cancelled read stores nothing; neither does a failed one.
    if (response.data && !token.isCancelled()) {
        auto visible = std::make_shared<List>();
        for (const Wishlist& entry : response.data->listWishlist) {
            // An entry without a library copy, or whose copy does not say whether it is visible,
            // is left out.
            if (entry.bukuPerpustakaan && entry.bukuPerpustakaan->isVisible.value_or(false))
                visible->append(entry);
        }
        // The cache must go before update() runs, or a copy whose data changed under the same id
        // would keep its old catalogue item.
        m_itemCache.clear();
        m_wishlist = visible;
        m_wishlistTampil = visible;
    }
    update();
}

QCoro::QmlTask WishlistController::refresh() {
    return onInit();
}

void WishlistController::onSearch(const QString& text) {
    setSearchText(text);
    m_pendingSearch = text;
    // start() on a running timer begins the delay again, so letters typed less than 250 ms apart
    // lead to one search, for the last text.
    m_searchDebounce.start();
}

void WishlistController::runSearch() {
    if (!m_wishlist) {
        m_wishlistTampil.reset();
    } else {
        // Not trimmed: a trailing blank is part of what the member looks for.
        const QString wanted = m_pendingSearch.toLower();
        // The matches go into a new list, since the shown list may be the same object as
        // m_wishlist. An empty search matches every title.
        auto found = std::make_shared<List>();
        for (const Wishlist& entry : *m_wishlist) {
            if (judulOf(entry).toLower().contains(wanted))
                found->append(entry);
        }
        m_wishlistTampil = found;
    }
    update();
}

void WishlistController::sort() {
    if (m_wishlistTampil) {
        // QString compares UTF-16 code units: every upper-case initial before any lower-case one.
        const bool descending = m_sortAscending;
        // Right after a load this reorders m_wishlist too, being the same object, so later
        // searches keep the order. Entries with equal titles stay in their relative order. The
        // flag starts false, so the first call sorts A to Z and sets it to true.
        std::stable_sort(m_wishlistTampil->begin(), m_wishlistTampil->end(),
                         [descending](const Wishlist& a, const Wishlist& b) {
                             return descending ? judulOf(b) < judulOf(a) : judulOf(a) < judulOf(b);
                         });
    }
    m_sortAscending = !m_sortAscending;
    Q_EMIT sortAscendingChanged();
    update();
}

void WishlistController::update() {
    syncItems();
    ++m_revision;
    Q_EMIT updated();
}

QString WishlistController::kosong() const {
    if (!m_wishlistTampil)
        return {};
    // The full list is asked first: with no entries at all the text is belumAda, even during a
    // search.
    if (!m_wishlist || m_wishlist->isEmpty())
        return belumAda;
    if (m_wishlistTampil->isEmpty())
        return tidakDitemukan;
    return {};
}

QString WishlistController::judulOf(const Wishlist& entry) {
    if (entry.bukuPerpustakaan && entry.bukuPerpustakaan->buku &&
        entry.bukuPerpustakaan->buku->judul)
        return *entry.bukuPerpustakaan->buku->judul;
    return {};
}

WishlistController::Item WishlistController::itemOf(const Wishlist& entry) {
    // A default item still takes a row, so grid rows and shown entries keep the same positions.
    if (!entry.bukuPerpustakaan)
        return {};
    const std::optional<QString>& id = entry.bukuPerpustakaan->id;
    if (id) {
        if (auto cached = m_itemCache.constFind(*id); cached != m_itemCache.cend())
            return *cached;
    }
    // The book page takes the catalogue item that the copy's own JSON reads as.
    Item item = wire::tryRead<Item>(wire::write(*entry.bukuPerpustakaan)).value_or(Item{});
    if (id)
        m_itemCache.insert(*id, item);
    return item;
}

// The grid follows the shown list. A removal or an addition at the end moves only those rows,
// so the grid keeps its place; anything else redraws it whole.
void WishlistController::syncItems() {
    if (!m_wishlistTampil) {
        if (m_items.loaded())
            m_items.clear();
        return;
    }
    QList<Item> next;
    next.reserve(m_wishlistTampil->size());
    for (const Wishlist& entry : *m_wishlistTampil)
        next.append(itemOf(entry));
    if (!m_items.loaded()) {
        m_items.setRecords(std::move(next));
        return;
    }
    const QList<Item>& shown = m_items.records();
    const qsizetype common = std::min(shown.size(), next.size());
    qsizetype prefix = 0;
    while (prefix < common && shown.at(prefix) == next.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The bound keeps a row from counting in both prefix and suffix. From A, A to A, the prefix is
    // 1 and the suffix must stay 0.
    while (suffix < common - prefix &&
           shown.at(shown.size() - 1 - suffix) == next.at(next.size() - 1 - suffix))
        ++suffix;
    if (prefix + suffix == shown.size()) {
        if (next.size() > shown.size()) {
            if (prefix == shown.size()) {
                m_items.append(next.mid(prefix));
                return;
            }
        } else {
            return; // unchanged
        }
    } else if (prefix + suffix == next.size()) {
        // From A, B, C, D to A, B, D the prefix is 2 and the suffix 1, so only row 2 goes.
        // Counting down keeps the positions of the rows still to be removed.
        for (qsizetype row = shown.size() - suffix - 1; row >= prefix; --row)
            m_items.removeAt(int(row));
        return;
    }
    m_items.setRecords(std::move(next));
}

bool WishlistController::listHolds(const List& list, const QString& bukuPerpustakaanId) {
    for (const Wishlist& entry : list) {
        if (entry.bukuPerpustakaan && entry.bukuPerpustakaan->id == bukuPerpustakaanId)
            return true;
    }
    return false;
}

bool WishlistController::holds(const QString& bukuPerpustakaanId) const {
    return m_wishlist && listHolds(*m_wishlist, bukuPerpustakaanId);
}

void WishlistController::setSearchText(const QString& text) {
    setIfChanged(this, m_searchText, text, &WishlistController::searchTextChanged);
}

} // namespace velmora

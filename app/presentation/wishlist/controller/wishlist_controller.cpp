/*
 * Loads the active library's wishlist, keeps the visible entries and notifies the views.
 * Overlapping loads are told apart by their cancel tokens.
 */
#include "presentation/wishlist/controller/wishlist_controller.h"

#include "api/wishlist/data/wishlist_get_all.h"
#include "presentation/index/controller/index_controller.h"

#include <QPointer>

namespace velmora {

QCoro::Task<> WishlistController::onInit() {
    update();
    setSearchText({});
    // Cancelled before it is replaced; afterwards this call could no longer reach the earlier
    // call's token.
    m_cancelToken.cancel();
    m_cancelToken = CancelToken();
    // The check after the wait needs this call's own token, since a later call may have replaced
    // the member by then.
    const CancelToken token = m_cancelToken;

    const std::optional<QString> perpustakaanId = idPerpustakaanAktif();
    if (!perpustakaanId) {
        // Without an active library the lists are empty but not null, so the state reads as
        // loaded.
        m_wishlist = std::make_shared<List>();
        m_wishlistTampil = std::make_shared<List>();
        update();
        co_return;
    }
    QPointer<WishlistController> self(this);
    APIResponse<WishlistAll> response = co_await getAllWishlist(*perpustakaanId, token);
    // The controller may have been destroyed during the wait.
    if (!self)
        co_return;
    // A cancelled read stores nothing; neither does a failed one.
    if (response.data && !token.isCancelled()) {
        auto visible = std::make_shared<List>();
        for (const Wishlist& entry : response.data->listWishlist) {
            // An entry with no visibility flag counts as hidden.
            if (entry.bukuPerpustakaan && entry.bukuPerpustakaan->isVisible.value_or(false))
                visible->append(entry);
        }
        m_wishlist = visible;
        m_wishlistTampil = visible;
    }
    update();
}

void WishlistController::update() {
    ++m_revision;
    emit updated();
}

bool WishlistController::listHolds(const List& list, const QString& bukuPerpustakaanId) {
    for (const Wishlist& entry : list) {
        if (entry.bukuPerpustakaan && entry.bukuPerpustakaan->id == bukuPerpustakaanId)
            return true;
    }
    return false;
}

bool WishlistController::holds(const QString& bukuPerpustakaanId) const {
    // Before the first load this answers false.
    return m_wishlist && listHolds(*m_wishlist, bukuPerpustakaanId);
}

void WishlistController::setSearchText(const QString& text) {
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

} // namespace velmora

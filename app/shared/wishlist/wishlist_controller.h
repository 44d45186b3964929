#pragma once

#include "velmora_app.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/cancel_token.h"
#include "api/wishlist/model/model_wishlist_all.h"
#include "routes/controller.h"
#include "shared/model/book_list_model.h"

#include <QCoro/QCoroQmlTask>

#include <QHash>
#include <QList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmora {

// Application-wide controller of the member's wishlist; found by type in the registry.
//
// `wishlist` holds every visible entry of the active library; `wishlistTampil` the entries the
// wishlist screen shows. After every load both hold the very same list object, so an in-place
// change of the shown list (the wishlist button's optimistic edit) is seen by every button at
// once; a search puts a list of its own in `wishlistTampil` until the next load. A null pointer
// means "not loaded yet". Views bind to `revision`, which changes with every update notification.
class VELMORA_APP_EXPORT WishlistController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    Q_PROPERTY(int revision READ revision NOTIFY updated)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY updated)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortAscendingChanged)
    // The shown entries as catalogue items, for the book grid; not loaded while the shown list is
    // none (the grid shows its placeholders).
    Q_PROPERTY(velmora::RecordListModelBase* items READ items CONSTANT)
    // The empty-state text the screen shows instead of the grid; empty when the grid shows.
    Q_PROPERTY(QString kosong READ kosong NOTIFY updated)

public:
    using List = QList<Wishlist>;
    using Item = model_all_buku_perpustakaan::Payload;

    static constexpr int kSearchDelayMs = 250;
    static inline const QString belumAda = QStringLiteral("Anda belum mempunyai wishlist buku");
    static inline const QString tidakDitemukan = QStringLiteral("Buku yang Anda cari tidak ada");

    explicit WishlistController(QObject* parent = nullptr);

    // Reloads both lists from the service; never fails. A call cancels the read of the call
    // before it, whose answer is then dropped.
    QCoro::Task<> onInit() override;
    // The pull-to-refresh: onInit, for QML to wait on.
    Q_INVOKABLE QCoro::QmlTask refresh();

    // Keeps the typed text and filters the shown list by title once the member has stopped
    // typing for a moment.
    Q_INVOKABLE void onSearch(const QString& text);
    // Sorts the shown list in place by title, A to Z and Z to A in turn.
    Q_INVOKABLE void sort();

    std::shared_ptr<List> wishlist() const { return m_wishlist; }
    std::shared_ptr<List> wishlistTampil() const { return m_wishlistTampil; }
    void setWishlistTampil(std::shared_ptr<List> list) { m_wishlistTampil = std::move(list); }

    // The update notification: every view bound to the controller redraws.
    void update();
    int revision() const { return m_revision; }
    bool isLoaded() const { return m_wishlist != nullptr; }
    bool sortAscending() const { return m_sortAscending; }
    RecordListModelBase* items() { return &m_items; }
    const BookListModel& itemModel() const { return m_items; }
    QString kosong() const;

    // Whether `wishlist` holds the library copy with this id.
    Q_INVOKABLE bool holds(const QString& bukuPerpustakaanId) const;
    static bool listHolds(const List& list, const QString& bukuPerpustakaanId);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);

    // Tests shorten the search delay.
    void setSearchDelay(int ms) { m_searchDebounce.setInterval(ms); }
    bool isSearchPending() const { return m_searchDebounce.isActive(); }

    // The entry's title as the search and the sort read it: the empty text when missing.
    static QString judulOf(const Wishlist& entry);

Q_SIGNALS:
    void updated();
    void searchTextChanged();
    void sortAscendingChanged();

private:
    void runSearch();
    void syncItems();
    Item itemOf(const Wishlist& entry);

    std::shared_ptr<List> m_wishlist;
    std::shared_ptr<List> m_wishlistTampil;
    CancelToken m_cancelToken;
    QTimer m_searchDebounce;
    QString m_pendingSearch;
    QString m_searchText;
    bool m_sortAscending = false;
    int m_revision = 0;
    BookListModel m_items;
    // Catalogue items of the entries by library-copy id, made once per load.
    QHash<QString, Item> m_itemCache;
};

} // namespace velmora

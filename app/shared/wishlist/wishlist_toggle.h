#pragma once

#include "velmora_app.h"

#include "api/cancel_token.h"
#include "api/wishlist/model/model_wishlist_all.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace velmora {

class WishlistController;

// The logic of one wishlist button on screen (the view is WishlistButton.qml): the button's own
// belief whether the book is saved, its two cancellation tokens, and the optimistic change of the
// app-wide wishlist followed by the service call and a reload.
class VELMORA_APP_EXPORT WishlistToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The library copy: its JSON map (as the screens' models give it) or the record itself.
    Q_PROPERTY(QVariant book READ bookVariant WRITE setBook NOTIFY bookChanged)
    // The copy's id alone, enough to show the state and to remove it; the record is needed only
    // to add it (a card sets it when pressed). The record's id when there is a record.
    Q_PROPERTY(QString bookId READ bookId WRITE setBookId NOTIFY bookChanged)
    // The button's belief; null until the first frame has decided it.
    Q_PROPERTY(QVariant isWishlist READ isWishlistVariant NOTIFY isWishlistChanged)
    // False while the wishlist has not been loaded: the button then shows nothing.
    Q_PROPERTY(bool loaded READ loaded NOTIFY savedChanged)
    // Whether the controller's wishlist holds the book, anew at every update notification.
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged)

public:
    explicit WishlistToggle(QObject* parent = nullptr);

    QVariant bookVariant() const { return m_bookVariant; }
    void setBook(const QVariant& book);
    const std::optional<model_wishlist_all::BukuPerpustakaan>& book() const { return m_book; }
    QString bookId() const;
    void setBookId(const QString& id);

    std::optional<bool> isWishlist() const { return m_isWishlist; }
    bool loaded() const;
    bool saved() const;

    // Run after the button's first frame: starts the controller when the registry has not, then
    // decides `isWishlist` from the controller's list.
    Q_INVOKABLE void start();
    // A tap that goes ahead (after any confirmation): flips the belief.
    Q_INVOKABLE void flip();
    // The optimistic change, the add or remove call and the reload; decided by the controller's
    // list, not by `isWishlist`. Requests already sent outlive the button.
    Q_INVOKABLE void hitWishlistEndPoint();

    CancelToken createCancelToken() const { return m_createCancelToken; }
    CancelToken deleteCancelToken() const { return m_deleteCancelToken; }

Q_SIGNALS:
    void bookChanged();
    void isWishlistChanged();
    void savedChanged();

private:
    QVariant isWishlistVariant() const;
    void decide();
    QCoro::Task<> startTask();

    QPointer<WishlistController> m_controller;
    QVariant m_bookVariant;
    std::optional<model_wishlist_all::BukuPerpustakaan> m_book;
    QString m_bookId;
    // Decided once: a later change of book (a reused card) decides again.
    bool m_started = false;
    std::optional<bool> m_isWishlist;
    // The belief was taken before the wishlist had loaded: take it again from the first load.
    bool m_decidedBeforeLoad = false;
    CancelToken m_createCancelToken;
    CancelToken m_deleteCancelToken;
};

// The record from its JSON map; integral numbers that went through JavaScript come back whole.
VELMORA_APP_EXPORT std::optional<model_wishlist_all::BukuPerpustakaan>
bukuPerpustakaanFromVariant(const QVariant& value);

} // namespace velmora

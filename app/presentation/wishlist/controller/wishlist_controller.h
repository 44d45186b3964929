#pragma once

#include "velmora_app.h"

#include "api/cancel_token.h"
#include "api/wishlist/model/model_wishlist_all.h"
#include "routes/controller.h"

#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmora {

// Application-wide controller of the member's wishlist; found by type in the registry.
//
// `wishlist` holds every visible entry of the active library; `wishlistTampil` the entries the
// wishlist screen shows. After every load both hold the very same list object, so an in-place
// change of the shown list (the wishlist button's optimistic edit) is seen by every button at
// once. A null pointer means "not loaded yet". Views bind to `revision`, which changes with every
// update notification.
class VELMORA_APP_EXPORT WishlistController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    Q_PROPERTY(int revision READ revision NOTIFY updated)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY updated)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    using List = QList<Wishlist>;

    using Controller::Controller;

    // Reloads both lists from the service; never fails. A call cancels the read of the call
    // before it, whose answer is then dropped.
    QCoro::Task<> onInit() override;

    std::shared_ptr<List> wishlist() const { return m_wishlist; }
    std::shared_ptr<List> wishlistTampil() const { return m_wishlistTampil; }
    void setWishlistTampil(std::shared_ptr<List> list) { m_wishlistTampil = std::move(list); }

    // The update notification: every view bound to the controller redraws.
    void update();
    int revision() const { return m_revision; }
    bool isLoaded() const { return m_wishlist != nullptr; }

    // Whether `wishlist` holds the library copy with this id.
    Q_INVOKABLE bool holds(const QString& bukuPerpustakaanId) const;
    static bool listHolds(const List& list, const QString& bukuPerpustakaanId);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);

signals:
    void updated();
    void searchTextChanged();

private:
    std::shared_ptr<List> m_wishlist;
    std::shared_ptr<List> m_wishlistTampil;
    CancelToken m_cancelToken;
    QString m_searchText;
    int m_revision = 0;
};

} // namespace velmora

/*
 * Runs one wishlist button against the shared WishlistController. The book arrives as a record or
 * as a bare id, and bookId() settles which id counts for every lookup. A tap edits the
 * controller's shown list in place and notifies all views, then a detached task sends the request
 * and reloads the wishlist. The button's own belief is kept apart from that list and is taken from
 * it only in decide().
 */
#include "shared/wishlist/wishlist_toggle.h"

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "api/wishlist/data/wishlist_create_one.h"
#include "api/wishlist/data/wishlist_delete_one.h"
#include "routes/registry.h"
#include "shared/wishlist/wishlist_controller.h"
#include "utils/detached_task.h"

#include <QDebug>

#include <cmath>

namespace velmora {

namespace {

using model_wishlist_all::BukuPerpustakaan;

// JavaScript keeps every number as a double; the record's numbers are all whole.
void wholeNumbers(wire::Json& json) {
    if (json.is_object() || json.is_array()) {
        for (auto& item : json)
            wholeNumbers(item);
    } else if (json.is_number_float()) {
        const double value = json.get<double>();
        // Below 9.0e15 a double holds every whole number exactly, so the cast loses nothing: 5.0
        // becomes 5, while 4.5 stays as it is.
        if (std::isfinite(value) && std::trunc(value) == value && std::abs(value) < 9.0e15)
            json = static_cast<std::int64_t>(value);
    }
}

// The arguments are taken by value because the task outlives the call that starts it. The
// controller may be destroyed during the request, hence the guarded pointer. The request's result
// is not looked at: the reload follows whatever it returned.
QCoro::Task<> removeAndReload(QPointer<WishlistController> controller, QString id,
                              CancelToken token) {
    co_await deleteOneWishlist(id, token);
    if (controller)
        startDetached(controller->onInit(), "Wishlist reload");
}

QCoro::Task<> addAndReload(QPointer<WishlistController> controller, QString id, CancelToken token) {
    co_await createOneWishlist(id, token);
    if (controller)
        startDetached(controller->onInit(), "Wishlist reload");
}

} // namespace

std::optional<BukuPerpustakaan> bukuPerpustakaanFromVariant(const QVariant& value) {
    // canConvert alone would also accept types that merely convert to the record, so the exact
    // type is compared as well.
    if (value.canConvert<BukuPerpustakaan>() &&
        value.metaType() == QMetaType::fromType<BukuPerpustakaan>())
        return value.value<BukuPerpustakaan>();
    QVariant plain = value;
    if (plain.canConvert<QVariantMap>() && plain.typeId() != QMetaType::QVariantMap)
        plain = plain.toMap();
    if (plain.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    wire::Json json = wire::fromVariant(plain);
    wholeNumbers(json);
    return wire::tryRead<BukuPerpustakaan>(json);
}

WishlistToggle::WishlistToggle(QObject* parent) : QObject(parent) {
    Registry& registry = Registry::global();
    // Without a registered controller the pointer stays null: loaded() and saved() are then false
    // and hitWishlistEndPoint() does nothing.
    if (!registry.isRegistered<WishlistController>())
        return;
    m_controller = &registry.find<WishlistController>();
    connect(m_controller, &WishlistController::updated, this, [this] {
        // The flag is cleared before deciding, so this happens once, at the first notification
        // with a loaded list. Later notifications leave the belief alone and only announce
        // `saved`.
        if (m_decidedBeforeLoad && m_controller && m_controller->isLoaded()) {
            m_decidedBeforeLoad = false;
            decide();
        }
        Q_EMIT savedChanged();
    });
}

void WishlistToggle::setBook(const QVariant& book) {
    const QString before = bookId();
    m_bookVariant = book;
    m_book = bukuPerpustakaanFromVariant(book);
    if (!m_book && book.isValid() && !book.isNull())
        qDebug() << "Wishlist button: the book record is unreadable";
    Q_EMIT bookChanged();
    Q_EMIT savedChanged();
    // Setting a record with the same id again does not decide anew, which would undo a flip()
    // whose change has not reached the list yet.
    if (m_started && bookId() != before)
        decide();
}

QString WishlistToggle::bookId() const {
    // The record's id wins; the separately set one serves when there is no record or it carries no
    // id.
    return m_book && m_book->id ? *m_book->id : m_bookId;
}

void WishlistToggle::setBookId(const QString& id) {
    if (id == m_bookId)
        return;
    const QString before = bookId();
    m_bookId = id;
    // The record of the book shown before is not this one's.
    if (m_book && m_book->id != id) {
        m_book.reset();
        m_bookVariant = QVariant();
    }
    Q_EMIT bookChanged();
    Q_EMIT savedChanged();
    if (m_started && bookId() != before)
        decide();
}

bool WishlistToggle::loaded() const {
    return m_controller && m_controller->isLoaded();
}

bool WishlistToggle::saved() const {
    const QString id = bookId();
    return m_controller && !id.isEmpty() && m_controller->holds(id);
}

QVariant WishlistToggle::isWishlistVariant() const {
    return m_isWishlist ? QVariant(*m_isWishlist) : QVariant();
}

void WishlistToggle::decide() {
    m_isWishlist = saved();
    // Before the load saved() is false for every book, so that answer is only provisional.
    m_decidedBeforeLoad = !loaded();
    Q_EMIT isWishlistChanged();
}

void WishlistToggle::start() {
    startDetached(startTask(), "Wishlist button start");
}

QCoro::Task<> WishlistToggle::startTask() {
    // The button can be destroyed while the controller loads, so members are touched after the
    // wait only if it still exists. m_started is set after the wait too: a book set meanwhile is
    // picked up by the single decide() here.
    QPointer<WishlistToggle> self(this);
    if (m_controller && !m_controller->initialized())
        co_await m_controller->onInit();
    if (self) {
        m_started = true;
        decide();
    }
}

void WishlistToggle::flip() {
    m_isWishlist = !m_isWishlist.value_or(false);
    // A tap made before the load counts: without this the first load would overwrite it.
    m_decidedBeforeLoad = false;
    Q_EMIT isWishlistChanged();
}

void WishlistToggle::hitWishlistEndPoint() {
    WishlistController* controller = m_controller;
    const QString id = bookId();
    if (!controller || id.isEmpty())
        return;
    std::shared_ptr<WishlistController::List> shown = controller->wishlistTampil();
    // The full list is asked, not the shown one, so a book that a search has filtered out is still
    // recognised as saved and removed.
    if (controller->wishlist() && WishlistController::listHolds(*controller->wishlist(), id)) {
        // Adding and removing have separate tokens: a new removal cancels this button's earlier
        // removal, not an addition under way.
        m_deleteCancelToken.cancel();
        m_deleteCancelToken = CancelToken();
        if (shown) {
            shown->removeIf([&id](const Wishlist& entry) {
                return entry.bukuPerpustakaan && entry.bukuPerpustakaan->id == id;
            });
        }
        controller->setWishlistTampil(shown);
        controller->update();
        startDetached(removeAndReload(controller, id, m_deleteCancelToken), "Wishlist removal");
        return;
    }
    m_createCancelToken.cancel();
    m_createCancelToken = CancelToken();
    // A provisional entry, without id and dates, until the reload brings the service's one.
    if (m_book) {
        wire::Json json = wire::Json::object();
        json["bukuPerpustakaan"] = wire::write(*m_book);
        if (std::optional<Wishlist> entry = wire::tryRead<Wishlist>(json); entry && shown)
            shown->append(*entry);
    }
    controller->setWishlistTampil(shown);
    controller->update();
    startDetached(addAndReload(controller, id, m_createCancelToken), "Wishlist addition");
}

} // namespace velmora

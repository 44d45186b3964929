#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "gallery_fixture.h"
#include "quiet_period.h"
#include "routes/fake_wishlist_data.h"
#include "wait_task.h"

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "shared/model/book_list_model.h"
#include "shared/wishlist/wishlist_controller.h"
#include "shared/wishlist/wishlist_toggle.h"

#include <QTest>

using namespace velmora;

namespace {
// The sample library's copies: the first is on the member's wishlist, the second is not, the
// third is wished for but hidden by the library; an unknown id makes the addition fail.
enum Copy { Saved = 0, NotSaved = 1, Hidden = 2, Unknown = 3 };
QVariant copyOf(Copy which) {
    fake_wishlist::FakeWishlistState state;
    const wire::Json& copies = state.copies.at(fake_sample::kLibraryId);
    if (which != Unknown)
        return wire::toVariant(copies.at(which));
    QVariantMap unknown = wire::toVariant(copies.at(NotSaved)).toMap();
    unknown[QStringLiteral("id")] = QStringLiteral("bukuperpus-tidak-ada");
    return unknown;
}
QString idOf(Copy which) {
    return copyOf(which).toMap().value(QStringLiteral("id")).toString();
}
} // namespace

// The wishlist button against the fake service: what it shows, the optimistic change, the
// confirmation, the add and remove calls and the reload.
class TstWishlistButton : public QObject {
    Q_OBJECT

    std::unique_ptr<QmlFixture> qml;
    FakeServiceFixture fake;
    QQuickItem* stage = nullptr;

    QObject* button() const { return stage->property("button").value<QObject*>(); }
    WishlistToggle* toggle() const {
        return button()->property("wishlist").value<WishlistToggle*>();
    }
    WishlistController& controller() { return Registry::global().find<WishlistController>(); }
    int count(const char* method, const QString& path) {
        return fake.service().count(QByteArray(method), path);
    }
    int wishlistReads() {
        return count("GET",
                     QStringLiteral("/wishlist/") + QString::fromLatin1(fake_sample::kLibraryId));
    }
    void tap() { QMetaObject::invokeMethod(button(), "tap"); }

    void load(Copy copyId, bool withConfirm = false, bool answer = true) {
        load({{QStringLiteral("book"), copyOf(copyId)},
              {QStringLiteral("withConfirm"), withConfirm},
              {QStringLiteral("confirmAnswer"), answer}});
    }
    void load(const QVariantMap& properties) {
        stage = qml->load(QStringLiteral("WishlistStage.qml"), {400, 300}, properties);
        QVERIFY2(stage, qPrintable(qml->warnings().join(u'\n')));
    }
    bool shownHolds(const QString& id) {
        auto shown = controller().wishlistTampil();
        return shown && WishlistController::listHolds(*shown, id);
    }

private Q_SLOTS:
    void init() {
        qml = std::make_unique<QmlFixture>();
        fake.reset();
        fake.signIn();
        waitTask(SharedPreferencesManager::writePref(
            QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)));
        Registry::global().clear();
        Registry::global().put(std::make_unique<LibraryContext>());
        Registry::global().lazyPut<IndexController>(true);
        Registry::global().lazyPut<WishlistController>(true);
        // The active library comes first, as on the home screen.
        Registry::global().find<IndexController>();
        QTRY_VERIFY(idPerpustakaanAktif().has_value());
    }
    void cleanup() {
        if (qml)
            QVERIFY2(qml->warnings().isEmpty(), qPrintable(qml->warnings().join(u'\n')));
        qml.reset();
        // The window's items go before the controllers they point at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registry::global().clear();
    }

    void savedBookShowsNothingThenTheSavedLabel() {
        load(Saved);
        QTRY_VERIFY(button()->property("showing").toBool());
        QVERIFY(button()->property("saved").toBool());
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(true));
        QVERIFY(button()->property("implicitWidth").toReal() > 0);
    }

    void hiddenEntryCountsAsNotSaved() {
        load(Hidden);
        QTRY_VERIFY(button()->property("showing").toBool());
        QVERIFY(!button()->property("saved").toBool());
        QCOMPARE(controller().wishlist()->size(), 1);
    }

    void refusedConfirmationChangesNothing() {
        load(Saved, true, false);
        QTRY_VERIFY(button()->property("showing").toBool());
        tap();
        QTRY_COMPARE(stage->property("asked").toInt(), 1);
        quietPeriod(100); // a refused confirmation sends nothing
        QVERIFY(button()->property("saved").toBool());
        QCOMPARE(count("DELETE", QStringLiteral("/wishlist")), 0);
        tap();
        QTRY_COMPARE(stage->property("asked").toInt(), 2);
    }

    void removalWithoutConfirmation() {
        load(Saved);
        QTRY_VERIFY(button()->property("showing").toBool());
        const int readsBefore = wishlistReads();
        tap();
        // The entry leaves the shown list (the same list as the wishlist) at once.
        QTRY_VERIFY(!button()->property("saved").toBool());
        QVERIFY(!shownHolds(idOf(Saved)));
        QTRY_COMPARE(count("DELETE", QStringLiteral("/wishlist")), 1);
        QTRY_COMPARE(wishlistReads(), readsBefore + 1);
        QTRY_COMPARE(controller().wishlist()->size(), 0);
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(false));
    }

    void additionShowsAProvisionalEntryThenTheServicesOne() {
        load(NotSaved);
        QTRY_VERIFY(button()->property("showing").toBool());
        QVERIFY(!button()->property("saved").toBool());
        tap();
        QTRY_VERIFY(button()->property("saved").toBool());
        const Wishlist provisional = controller().wishlist()->last();
        QVERIFY(!provisional.id.has_value());
        QVERIFY(!provisional.createdAt.has_value());
        QTRY_COMPARE(count("POST", QStringLiteral("/wishlist")), 1);
        // The reload replaces the provisional entry with the service's, which has an id.
        QTRY_VERIFY(controller().wishlist()->last().id.has_value());
        QCOMPARE(controller().wishlist()->last().bukuPerpustakaan->id, idOf(NotSaved));
        QVERIFY(button()->property("saved").toBool());
    }

    void twoQuickTapsSendBoth() {
        load(NotSaved);
        QTRY_VERIFY(button()->property("showing").toBool());
        const CancelToken firstCreate = toggle()->createCancelToken();
        tap();
        QTRY_VERIFY(button()->property("saved").toBool());
        tap(); // finds the provisional entry and takes it off again
        QTRY_VERIFY(!button()->property("saved").toBool());
        QTRY_COMPARE(count("POST", QStringLiteral("/wishlist")), 1);
        QTRY_COMPARE(count("DELETE", QStringLiteral("/wishlist")), 1);
        // Each kind has its own token: the removal did not cancel the addition.
        QVERIFY(!toggle()->createCancelToken().isCancelled());
        QVERIFY(firstCreate.isCancelled());
    }

    void failedAdditionAsksBeforeTheNextTap() {
        load(Unknown, true, true);
        QTRY_VERIFY(button()->property("showing").toBool());
        tap();
        QCOMPARE(stage->property("asked").toInt(), 0);
        QTRY_COMPARE(count("POST", QStringLiteral("/wishlist")), 1);
        // The reload shows the truth: not saved, while the button still believes it is.
        QTRY_VERIFY(!button()->property("saved").toBool());
        QTRY_VERIFY(!shownHolds(idOf(Unknown)));
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(true));
        tap();
        QCOMPARE(stage->property("asked").toInt(), 1);
        QTRY_COMPARE(count("POST", QStringLiteral("/wishlist")), 2);
    }

    // Decided before the first load: the belief follows that load, so a saved book still asks.
    void beliefTakenBeforeTheLoadFollowsIt() {
        fake.service().faults().delayMs = 300;
        load(Saved, true, false);
        QTRY_VERIFY(toggle()->isWishlist().has_value());
        QTRY_VERIFY_WITH_TIMEOUT(button()->property("showing").toBool(), 3000);
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(true));
        fake.service().faults().delayMs = 0;
        tap();
        QCOMPARE(stage->property("asked").toInt(), 1);
    }

    // A grid's card gives the id alone, reads the record from its list when pressed, and is
    // reused for another book.
    void idAloneWithTheRecordReadWhenPressed() {
        const auto item = wire::tryRead<BookListModel::Item>(wire::fromVariant(copyOf(NotSaved)));
        QVERIFY(item);
        BookListModel records;
        records.setRecords({*item});
        load({{QStringLiteral("bookId"), idOf(Saved)},
              {QStringLiteral("records"), QVariant::fromValue<QObject*>(&records)}});
        QTRY_VERIFY(button()->property("showing").toBool());
        QVERIFY(button()->property("saved").toBool());
        QTRY_COMPARE(toggle()->isWishlist(), std::optional<bool>(true));
        // Reused: the belief is taken again for the new book.
        stage->setProperty("bookId", idOf(NotSaved));
        QVERIFY(!button()->property("saved").toBool());
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(false));
        tap();
        QTRY_VERIFY(button()->property("saved").toBool());
        QCOMPARE(controller().wishlist()->last().bukuPerpustakaan->id, idOf(NotSaved));
        QTRY_COMPARE(count("POST", QStringLiteral("/wishlist")), 1);
    }

    void noActiveLibraryEmptiesBothLists() {
        Registry::global().find<LibraryContext>().setPerpustakaan(std::nullopt);
        waitTask(controller().onInit());
        QVERIFY(controller().wishlist());
        QVERIFY(controller().wishlist()->isEmpty());
        // Two lists, no longer one.
        QVERIFY(controller().wishlist() != controller().wishlistTampil());
    }
};

QTEST_MAIN(TstWishlistButton)
#include "tst_wishlist_button.moc"

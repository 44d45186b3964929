#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "gallery_fixture.h"
#include "routes/fake_wishlist_data.h"

#include "api/json/wire_variant.h"
#include "presentation/index/controller/index_controller.h"
#include "presentation/wishlist/controller/wishlist_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "shared/widget/wishlist_toggle.h"

#include <QTest>

using namespace velmora;

namespace {
// Sample copies: 1 is on the member's wishlist, 2 is not, 3 is wished for but hidden by the
// library, and "bukuperpus-x" is unknown to the service (its addition fails).
QVariant copyOf(const char* id) {
    fake_wishlist::FakeWishlistState state;
    for (const wire::Json& copy : state.copies.at(fake_sample::kLibraryId)) {
        if (copy["id"] == id)
            return wire::toVariant(copy);
    }
    QVariantMap unknown = wire::toVariant(state.copies.at(fake_sample::kLibraryId).at(1)).toMap();
    unknown[QStringLiteral("id")] = QString::fromLatin1(id);
    return unknown;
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
    WishlistToggle* toggle() const { return button()->property("toggle").value<WishlistToggle*>(); }
    WishlistController& controller() { return Registry::global().find<WishlistController>(); }
    int count(const char* method, const QString& path) {
        return fake.service().count(QByteArray(method), path);
    }
    int wishlistReads() {
        return count("GET",
                     QStringLiteral("/wishlist/") + QString::fromLatin1(fake_sample::kLibraryId));
    }
    void tap() { QMetaObject::invokeMethod(button(), "tap"); }

    void load(const char* copyId, bool withConfirm = false, bool answer = true) {
        stage = qml->load(QStringLiteral("WishlistStage.qml"), {400, 300},
                          {{QStringLiteral("book"), copyOf(copyId)},
                           {QStringLiteral("withConfirm"), withConfirm},
                           {QStringLiteral("confirmAnswer"), answer}});
        QVERIFY2(stage, qPrintable(qml->warnings().join(u'\n')));
    }
    bool shownHolds(const QString& id) {
        auto shown = controller().wishlistTampil();
        return shown && WishlistController::listHolds(*shown, id);
    }

private slots:
    void init() {
        qml = std::make_unique<QmlFixture>();
        fake.reset();
        fake.signIn();
        QCoro::waitFor(SharedPreferencesManager::writePref(
            QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)));
        Registry::global().clear();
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
        QTest::qWait(50);
        Registry::global().clear();
    }

    void savedBookShowsNothingThenTheSavedLabel() {
        load("bukuperpus-1");
        QTRY_VERIFY(button()->property("showing").toBool());
        QVERIFY(button()->property("saved").toBool());
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(true));
        QVERIFY(button()->property("implicitWidth").toReal() > 0);
    }

    void hiddenEntryCountsAsNotSaved() {
        load("bukuperpus-3");
        QTRY_VERIFY(button()->property("showing").toBool());
        QVERIFY(!button()->property("saved").toBool());
        QCOMPARE(controller().wishlist()->size(), 1);
    }

    void refusedConfirmationChangesNothing() {
        load("bukuperpus-1", true, false);
        QTRY_VERIFY(button()->property("showing").toBool());
        tap();
        QTest::qWait(100);
        QCOMPARE(stage->property("asked").toInt(), 1);
        QVERIFY(button()->property("saved").toBool());
        QCOMPARE(count("DELETE", QStringLiteral("/wishlist")), 0);
        tap();
        QTest::qWait(50);
        QCOMPARE(stage->property("asked").toInt(), 2);
    }

    void removalWithoutConfirmation() {
        load("bukuperpus-1");
        QTRY_VERIFY(button()->property("showing").toBool());
        const int readsBefore = wishlistReads();
        tap();
        // The entry leaves the shown list (the same list as the wishlist) at once.
        QTRY_VERIFY(!button()->property("saved").toBool());
        QVERIFY(!shownHolds(QStringLiteral("bukuperpus-1")));
        QTRY_COMPARE(count("DELETE", QStringLiteral("/wishlist")), 1);
        QTRY_COMPARE(wishlistReads(), readsBefore + 1);
        QTRY_COMPARE(controller().wishlist()->size(), 0);
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(false));
    }

    void additionShowsAProvisionalEntryThenTheServicesOne() {
        load("bukuperpus-2");
        QTRY_VERIFY(button()->property("showing").toBool());
        QVERIFY(!button()->property("saved").toBool());
        tap();
        QTRY_VERIFY(button()->property("saved").toBool());
        const Wishlist provisional = controller().wishlist()->last();
        QVERIFY(!provisional.id.has_value());
        QVERIFY(!provisional.createdAt.has_value());
        QTRY_COMPARE(count("POST", QStringLiteral("/wishlist")), 1);
        QTRY_VERIFY(controller().wishlist()->last().id.has_value());
        QCOMPARE(*controller().wishlist()->last().id, QStringLiteral("wishlist-3"));
        QVERIFY(button()->property("saved").toBool());
    }

    void twoQuickTapsSendBoth() {
        load("bukuperpus-2");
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
        load("bukuperpus-x", true, true);
        QTRY_VERIFY(button()->property("showing").toBool());
        tap();
        QCOMPARE(stage->property("asked").toInt(), 0);
        QTRY_COMPARE(count("POST", QStringLiteral("/wishlist")), 1);
        // The reload shows the truth: not saved, while the button still believes it is.
        QTRY_VERIFY(!button()->property("saved").toBool());
        QTRY_VERIFY(!shownHolds(QStringLiteral("bukuperpus-x")));
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(true));
        tap();
        QCOMPARE(stage->property("asked").toInt(), 1);
        QTRY_COMPARE(count("POST", QStringLiteral("/wishlist")), 2);
    }

    // Decided before the first load: the belief follows that load, so a saved book still asks.
    void beliefTakenBeforeTheLoadFollowsIt() {
        fake.service().faults().delayMs = 300;
        load("bukuperpus-1", true, false);
        QTRY_VERIFY(toggle()->isWishlist().has_value());
        QTRY_VERIFY_WITH_TIMEOUT(button()->property("showing").toBool(), 3000);
        QCOMPARE(toggle()->isWishlist(), std::optional<bool>(true));
        fake.service().faults().delayMs = 0;
        tap();
        QCOMPARE(stage->property("asked").toInt(), 1);
    }

    void noActiveLibraryEmptiesBothLists() {
        Registry::global().find<IndexController>().setPerpustakaan(std::nullopt);
        QCoro::waitFor(controller().onInit());
        QVERIFY(controller().wishlist());
        QVERIFY(controller().wishlist()->isEmpty());
        // Two lists, no longer one.
        QVERIFY(controller().wishlist() != controller().wishlistTampil());
    }
};

QTEST_MAIN(TstWishlistButton)
#include "tst_wishlist_button.moc"

#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "quiet_period.h"
#include "routes/fake_wishlist_data.h"
#include "wait_task.h"

#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "shared/wishlist/wishlist_controller.h"
#include "utils/detached_task.h"

#include <QSignalSpy>
#include <QTest>

using namespace velmora;

namespace {

const QString kLib = QString::fromLatin1(fake_sample::kLibraryId);

// Copies of the sample library on the member's wishlist, in the order the service gives them.
// "Catatan Tersembunyi" is hidden by the library; the others are visible.
const char* const kTitles[] = {"Laut Bercerita",      "bumi kecil", "Zebra Lari",
                               "Catatan Tersembunyi", "Apel Merah", "Ekor Bumi"};

QStringList titles(const WishlistController::List* list) {
    QStringList out;
    if (list)
        for (const Wishlist& entry : *list)
            out << WishlistController::judulOf(entry);
    return out;
}

QStringList shownTitles(const WishlistController& c) {
    return titles(c.wishlistTampil().get());
}

QStringList gridTitles(const WishlistController& c) {
    QStringList out;
    for (const auto& item : c.itemModel().records())
        out << item.buku->judul.value_or(QString());
    return out;
}

} // namespace

// The app-wide wishlist: one list behind both observables after a load, the delayed search over
// titles, the code-unit sort, reloads that cancel each other and the grid the screen shows.
class TstWishlistController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    WishlistController& controller() { return Registry::global().find<WishlistController>(); }
    fake_wishlist::FakeWishlistState& state() {
        return fake.service().state<fake_wishlist::FakeWishlistState>();
    }
    // The member's wishlist as the service holds it: the titles above, in that order.
    void fill() {
        auto& entries = state().entries[fake_sample::kMemberId];
        entries.clear();
        int n = 0;
        for (const char* judul : kTitles) {
            const std::string id = "bp-w" + std::to_string(++n);
            const bool visible = std::string(judul) != "Catatan Tersembunyi";
            wire::Json copy =
                fake_wishlist::copy(id.c_str(), ("buku-w" + std::to_string(n)).c_str(), judul,
                                    "Penulis", 1500, 1, visible, false);
            entries.append({kLib,
                            {{"id", "wishlist-w" + std::to_string(n)},
                             {"createdAt", "2024-03-01T10:00:00.000Z"},
                             {"updatedAt", "2024-03-01T10:00:00.000Z"},
                             {"bukuPerpustakaan", copy}}});
        }
    }
    void search(const QString& text) {
        controller().onSearch(text);
        QTRY_VERIFY(!controller().isSearchPending());
    }

private Q_SLOTS:
    void init() {
        fake.reset();
        fake.signIn();
        fill();
        waitTask(SharedPreferencesManager::writePref(
            QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)));
        Registry::global().clear();
        Registry::global().put(std::make_unique<LibraryContext>());
        Registry::global().lazyPut<IndexController>(true);
        Registry::global().lazyPut<WishlistController>(true);
        Registry::global().find<IndexController>();
        QTRY_VERIFY(idPerpustakaanAktif().has_value());
        controller().setSearchDelay(20);
        QTRY_VERIFY(controller().isLoaded());
    }
    void cleanup() {
        QCoreApplication::processEvents(); // answers already in hand reach their controllers
        Registry::global().clear();
    }

    // After a load both observables hold one list: visible entries, in the service's order.
    void loadSharesOneList() {
        WishlistController& c = controller();
        QVERIFY(c.wishlist() == c.wishlistTampil());
        QCOMPARE(
            titles(c.wishlist().get()),
            (QStringList{"Laut Bercerita", "bumi kecil", "Zebra Lari", "Apel Merah", "Ekor Bumi"}));
        QCOMPARE(gridTitles(c), shownTitles(c));
        QCOMPARE(c.kosong(), QString());
        // An edit of the shown list in place is an edit of the wishlist.
        c.wishlistTampil()->removeFirst();
        QCOMPARE(c.wishlist()->size(), 4);
    }

    void searchFiltersByTitle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("kosong");
        const QStringList all{"Laut Bercerita", "bumi kecil", "Zebra Lari", "Apel Merah",
                              "Ekor Bumi"};
        QTest::newRow("empty text keeps all") << "" << all << "";
        QTest::newRow("case is ignored") << "BUMI" << QStringList{"bumi kecil", "Ekor Bumi"} << "";
        QTest::newRow("start of a title in lower case")
            << "laut" << QStringList{"Laut Bercerita"} << "";
        QTest::newRow("leading blank counts") << " lari" << QStringList{"Zebra Lari"} << "";
        QTest::newRow("trailing blank is not trimmed")
            << "lari " << QStringList{} << WishlistController::tidakDitemukan;
        QTest::newRow("hidden entries are never found")
            << "catatan" << QStringList{} << WishlistController::tidakDitemukan;
        QTest::newRow("author is not searched")
            << "penulis" << QStringList{} << WishlistController::tidakDitemukan;
    }
    void searchFiltersByTitle() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFETCH(QString, kosong);
        WishlistController& c = controller();
        search(text);
        QCOMPARE(shownTitles(c), shown);
        QCOMPARE(gridTitles(c), shown);
        QCOMPARE(c.kosong(), kosong);
        // A search gives the shown list a list of its own.
        QVERIFY(c.wishlistTampil() != c.wishlist());
        QCOMPARE(c.wishlist()->size(), 5);
    }

    // Keys typed within the delay filter once, by the whole text.
    void keysWithinTheDelayFilterOnce() {
        WishlistController& c = controller();
        c.setSearchDelay(200);
        QSignalSpy updates(&c, &WishlistController::updated);
        // A key every 50 ms, inside the delay.
        c.onSearch(QStringLiteral("b"));
        quietPeriod(50);
        c.onSearch(QStringLiteral("bu"));
        quietPeriod(50);
        c.onSearch(QStringLiteral("bum"));
        QCOMPARE(updates.size(), 0);
        QTRY_COMPARE(updates.size(), 1);
        QCOMPARE(shownTitles(c), (QStringList{"bumi kecil", "Ekor Bumi"}));
        // Clearing shows every entry again, in the wishlist's order, as a new list.
        search(QString());
        QCOMPARE(shownTitles(c), titles(c.wishlist().get()));
        QVERIFY(c.wishlistTampil() != c.wishlist());
    }

    // A search before any load keeps the placeholders; sort then only flips the direction.
    void beforeTheFirstLoad() {
        WishlistController early;
        early.setSearchDelay(1);
        early.onSearch(QStringLiteral("laut"));
        QTRY_VERIFY(!early.isSearchPending());
        QVERIFY(!early.wishlistTampil());
        QVERIFY(!early.items()->loaded());
        QCOMPARE(early.kosong(), QString());
        early.sort();
        QVERIFY(early.sortAscending());
        waitTask(early.onInit());
        QVERIFY(early.wishlist() == early.wishlistTampil());
        // The next press after the load sorts Z to A.
        early.sort();
        QCOMPARE(shownTitles(early), (QStringList{"bumi kecil", "Zebra Lari", "Laut Bercerita",
                                                  "Ekor Bumi", "Apel Merah"}));
    }

    // Code units: every upper-case initial before any lower-case one; A to Z, then Z to A.
    void sortAlternates() {
        WishlistController& c = controller();
        QSignalSpy updates(&c, &WishlistController::updated);
        c.sort();
        const QStringList az{"Apel Merah", "Ekor Bumi", "Laut Bercerita", "Zebra Lari",
                             "bumi kecil"};
        QCOMPARE(shownTitles(c), az);
        QCOMPARE(gridTitles(c), az);
        // Right after a load the wishlist is the same list, so it is sorted too.
        QCOMPARE(titles(c.wishlist().get()), az);
        QVERIFY(c.sortAscending());
        QCOMPARE(updates.size(), 1);
        c.sort();
        QStringList za = az;
        std::reverse(za.begin(), za.end());
        QCOMPARE(shownTitles(c), za);
        QVERIFY(!c.sortAscending());

        // A search keeps the wishlist's order; a sort then orders only the shown list.
        search(QStringLiteral("bumi"));
        QCOMPARE(shownTitles(c), (QStringList{"bumi kecil", "Ekor Bumi"}));
        c.sort();
        QCOMPARE(shownTitles(c), (QStringList{"Ekor Bumi", "bumi kecil"}));
        QCOMPARE(titles(c.wishlist().get()), za);
    }

    // A reload empties the box; success shows the whole list in the service's order again, a
    // failure leaves the filtered list under the emptied box.
    void reloadAfterASearch() {
        WishlistController& c = controller();
        c.sort();
        c.setSearchText(QStringLiteral("apel"));
        search(QStringLiteral("apel"));
        QCOMPARE(shownTitles(c), QStringList{"Apel Merah"});

        auto fail = std::make_shared<bool>(true);
        fake.service().route("GET", "/wishlist/:id", [this, fail](FakeRequest&) {
            if (*fail)
                return FakeResponse::error(500, "Server sibuk");
            wire::Json entries = wire::Json::array();
            for (const auto& entry : state().entries[fake_sample::kMemberId])
                entries.push_back(entry.wishlist);
            return FakeResponse::result({{"listWishlist", entries}});
        });
        waitTask(c.onInit());
        QCOMPARE(c.searchText(), QString());
        QCOMPARE(shownTitles(c), QStringList{"Apel Merah"});

        *fail = false;
        waitTask(c.onInit());
        QVERIFY(c.wishlist() == c.wishlistTampil());
        QCOMPARE(shownTitles(c), (QStringList{"Laut Bercerita", "bumi kecil", "Zebra Lari",
                                              "Apel Merah", "Ekor Bumi"}));
        // The direction stays: the next press sorts Z to A.
        QVERIFY(c.sortAscending());
    }

    // A reload cancels the one before it; the earlier answer, even when late, stores nothing.
    void reloadCancelsTheEarlierOne() {
        WishlistController& c = controller();
        auto calls = std::make_shared<int>(0);
        fake.service().route("GET", "/wishlist/:id", [calls](FakeRequest&) {
            ++*calls;
            wire::Json entries = wire::Json::array();
            if (*calls == 1) {
                // The first, slow answer would bring back an old list.
                entries.push_back(
                    {{"id", "w-lama"},
                     {"bukuPerpustakaan", fake_wishlist::copy("bp-lama", "buku-lama", "Lama",
                                                              "Penulis", 0, 0, true, false)}});
                FakeResponse slow = FakeResponse::result({{"listWishlist", entries}});
                slow.delayMs = 300;
                return slow;
            }
            return FakeResponse::result({{"listWishlist", entries}});
        });
        startDetached(c.onInit(), "first reload");
        QTRY_COMPARE(*calls, 1);
        waitTask(c.onInit());
        QCOMPARE(*calls, 2);
        QVERIFY(c.wishlist()->isEmpty());
        QCOMPARE(c.kosong(), WishlistController::belumAda);
        quietPeriod(400); // the first reload's late answer changes nothing
        QVERIFY(c.wishlist()->isEmpty());
    }

    // The grid follows the button's in-place edits by moving rows, so it keeps its place.
    void gridMovesOnlyTheEditedRows() {
        WishlistController& c = controller();
        RecordListModelBase* items = c.items();
        QSignalSpy resets(items, &QAbstractItemModel::modelReset);
        QSignalSpy removed(items, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(items, &QAbstractItemModel::rowsInserted);

        Wishlist taken = c.wishlistTampil()->at(2);
        c.wishlistTampil()->removeAt(2);
        c.update();
        QCOMPARE(removed.size(), 1);
        QCOMPARE(gridTitles(c), shownTitles(c));

        c.wishlistTampil()->append(taken);
        c.update();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(gridTitles(c), shownTitles(c));

        c.update(); // nothing changed
        QCOMPARE(resets.size(), 0);
        QCOMPARE(items->count(), 5);
    }

    // Without an active library both lists become new empty lists: the "none yet" text shows.
    void noLibrary() {
        WishlistController& c = controller();
        Registry::global().find<LibraryContext>().setPerpustakaan(std::nullopt);
        waitTask(c.onInit());
        QVERIFY(c.wishlist() && c.wishlist()->isEmpty());
        QCOMPARE(c.kosong(), WishlistController::belumAda);
        QVERIFY(c.items()->loaded());
        QCOMPARE(c.items()->count(), 0);
    }
};

QTEST_MAIN(TstWishlistController)
#include "tst_wishlist_controller.moc"

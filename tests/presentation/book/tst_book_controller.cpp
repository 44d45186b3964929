// The book detail's controller against the fake service: the strictly ordered load, the
// borrowing and renting bodies, what a success refreshes and where it leads, and failures that
// keep the sheet and the choice. The navigator runs without pages.

#include "fake_member_books.h"
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "wait_task.h"

#include "presentation/book/controller/book_controller.h"
#include "presentation/index/controller/index_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "shared/collection/collection_controller.h"
#include "sql/sql_helper.h"
#include "utils/notifier.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

const QString kMember = QString::fromLatin1(fake_sample::kMemberId);

// Builds the smallest typed argument the page is opened with. The two ids serve different
// requests: the item id asks for the library's copy, the book id for the collection check and the
// renting schemes.
model_all_buku_perpustakaan::Payload catalogueItem(const QString& itemId, const QString& bookId) {
    model_all_buku_perpustakaan::Payload item;
    item.id = itemId;
    item.buku = model_all_buku_perpustakaan::Buku{};
    item.buku->id = bookId;
    item.buku->judul = QStringLiteral("Judul");
    return item;
}

} // namespace

// The navigator, the registry and the notifier are global and outlive a case. init() therefore
// rebuilds the signed-in state and the shared controllers, open() brings the page up on top of
// them, and cleanup() takes both down again.
class TstBookController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    QStringList notices; // "message @ number of requests the service had received"

    // Opens "/book" as a catalogue card does and waits for the whole load.
    BookController& open(const QString& itemId, const QString& bookId) {
        Navigator::global().offAllNamed(QStringLiteral("/highlight"));
        // Emptied right before the page opens, so the request lists and the counts in the notices
        // start with the page's own first request.
        fake.service().clearLog();
        auto opening = Navigator::global().toNamed(
            QStringLiteral("/book"), QVariant::fromValue(catalogueItem(itemId, bookId)));
        Q_UNUSED(opening)
        BookController& controller = Registry::global().find<BookController>();
        // The shorter delay is set before a case can submit.
        controller.setSubmitDelay(std::chrono::milliseconds(10));
        // On a timeout QTRY_VERIFY leaves its function with a plain return, which a function
        // returning a reference cannot do. The lambda takes that return, so after a failed wait
        // open() still hands back the controller.
        [&] { QTRY_VERIFY(controller.skemaSewa().loaded()); }();
        return controller;
    }
    // Gives the requests as "METHOD path" in the order they arrived. Those under /asset/public/
    // are left out, so the lists can be compared exactly.
    QStringList apiRequests() {
        QStringList out;
        for (const FakeRequest& r : fake.service().requests())
            if (!r.path.startsWith(QStringLiteral("/asset/public/")))
                out << QString::fromLatin1(r.method) + u' ' + r.path;
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        // A notice counts once it is on screen: its text changes before it shows.
        connect(Notifier::instance(), &Notifier::shownChanged, this, [this] {
            // Records a change only if it leaves the notice shown. The connection is made once for
            // the whole run, because one made in init() would add a further copy of each notice
            // with every case.
            if (Notifier::instance()->isShown())
                notices << Notifier::instance()->message() + QStringLiteral(" @ ") +
                               QString::number(fake.service().requests().size());
        });
    }
    void init() {
        fake.reset();
        fake.signIn();
        // The old notice goes before the list is emptied, so nothing left from the previous case
        // is counted in this one.
        Notifier::instance()->dismiss();
        notices.clear();
        Navigator::global().offAllNamed(QStringLiteral("/highlight"));
        Registry::global().clear();
        // The shared controllers belong to no route here, as if the shell had made them.
        Registry::global().setCurrentRoute(0);
        PrefEntries entries;
        entries.append(
            {QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)});
        // The write is waited for, so the library code is stored before the shared controllers
        // below are made.
        waitTask(SharedPreferencesManager::writePrefs(std::move(entries)));
        Registry& registry = Registry::global();
        registry.put(std::make_unique<LibraryContext>());
        registry.put(std::make_unique<MemberAccount>());
        registry.lazyPut<IndexController>(true);
        const std::function<std::unique_ptr<CollectionController>()> makeCollection = [] {
            auto controller = std::make_unique<CollectionController>();
            // Both statics are made on the first call and then shared by the later cases, so the
            // database directory stays the same for the whole run. The directory is declared first
            // and is therefore destroyed after the database that lies in it.
            static QTemporaryDir dir;
            static SQLHelper db([] { return dir.path(); });
            controller->setStorage({&db, [] { return dir.path(); }});
            return controller;
        };
        registry.lazyPut<CollectionController>(makeCollection, true);
        MemberSession& member = registry.put(std::make_unique<MemberSession>());
        // The result is not used: the lookup is there to bring the lazily registered controller
        // into being, and the wait for an active library follows it.
        registry.find<IndexController>();
        QTRY_VERIFY(idPerpustakaanAktif().has_value());
        // Reloaded once a library is active, so the cases start with a member profile already in
        // the session.
        waitTask(member.reload());
        QVERIFY(member.profile().has_value());
        // Made before the page, as the shell would have: its first load is not the page's.
        CollectionController& collection = registry.find<CollectionController>();
        QTRY_VERIFY(collection.koleksi().loaded());
        // The service's list and the local books are both waited for. A request still on its way
        // could otherwise land in the log after open() has cleared it and upset the exact
        // comparisons.
        QTRY_VERIFY(collection.bukuLokal().has_value());
    }
    void cleanup() {
        Navigator::global().offAllNamed(QStringLiteral("/highlight"));
        Registry::global().clear();
    }
    void cleanupTestCase() {
        // The last page's opener resumes from the event loop once its route is gone.
        QCoreApplication::processEvents();
    }

    // The ids are a matching pair of copy and book. "held" is what the collection check should
    // report, and "copyFails" makes the first of the three requests answer with an error.
    void loadsOneRequestAfterAnother_data() {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("bookId");
        QTest::addColumn<bool>("copyFails");
        QTest::addColumn<bool>("held");
        QTest::newRow("free book") << "bp-6"
                                   << "buku-6" << false << false;
        QTest::newRow("held book") << "bp-1"
                                   << "buku-1" << false << true;
        QTest::newRow("copy fails") << "bp-6"
                                    << "buku-6" << true << false;
    }
    void loadsOneRequestAfterAnother() {
        QFETCH(QString, itemId);
        QFETCH(QString, bookId);
        QFETCH(bool, copyFails);
        QFETCH(bool, held);
        // The route has to be replaced before open(), since opening the page starts the load.
        if (copyFails)
            fake.service().route("GET", "/buku-perpustakaan/" + itemId, [](FakeRequest&) {
                return FakeResponse::error(500, "Server sibuk");
            });
        BookController& c = open(itemId, bookId);
        // The same three requests are expected when the copy fails. The book id in the check must
        // then come from the route's argument, as no copy arrived to supply it.
        QCOMPARE(apiRequests(), (QStringList{"GET /buku-perpustakaan/" + itemId,
                                             "GET /koleksi/check/" + bookId, "GET /skema-sewa"}));
        // The book id travels in the query, which the path compared above does not show.
        QCOMPARE(fake.service().requests().last().queryValue("bukuId"), bookId);
        QCOMPARE(c.diKoleksi(), held);
        QCOMPARE(c.skemaSewa().count(), 2);
        // Nothing is chosen after a load, so the button starts out disabled.
        QCOMPARE(int(c.submitState()), int(ButtonState::Disable));
        if (copyFails) {
            QVERIFY(!c.loaded());
            QCOMPARE(c.judul(), QStringLiteral("-"));
            QCOMPARE(c.sinopsis(), QStringLiteral("-"));
            // The heading stays empty without a copy, unlike the title and the synopsis, which
            // fall back to a dash.
            QCOMPARE(c.heading(), QString());
            QCOMPARE(c.facts().count(), 0);
            // Shown once the collection check had answered, before the schemes were asked.
            QCOMPARE(notices, QStringList{QStringLiteral("Terjadi kesalahan @ 2")});
        } else {
            QVERIFY(c.loaded());
            QVERIFY(notices.isEmpty());
            QCOMPARE(c.readerRoute(ReaderRoute::Kind::Sample),
                     (ReaderRoute{.bookId = bookId, .kind = ReaderRoute::Kind::Sample}));
            QVERIFY(c.facts().count() > 0);
            QCOMPARE(c.facts().at(0).label, std::optional(QStringLiteral("Penulis")));
        }
    }

    void missingFieldsShowDashesAndADisabledFreeCard() {
        // The copy answers with its ids alone, and the one scheme below with nothing but a price,
        // so each text checked here comes from a fallback.
        fake.service().route("GET", "/buku-perpustakaan/bp-6", [](FakeRequest&) {
            return FakeResponse::result({{"id", "bp-6"}, {"buku", {{"id", "buku-6"}}}});
        });
        fake.service().route("GET", "/skema-sewa", [](FakeRequest&) {
            return FakeResponse::result({{"listSkemaSewa", {{{"hargaToken", 3.9}}}}});
        });
        BookController& c = open("bp-6", "buku-6");
        QVERIFY(c.loaded());
        QCOMPARE(c.judul(), QStringLiteral("-"));
        QCOMPARE(c.tahunTerbit(), QStringLiteral("-"));
        QCOMPARE(c.penulis(), QStringLiteral("-"));
        // A missing fact gets no row at all, while the single texts above show a dash.
        QCOMPARE(c.facts().count(), 0);
        c.showOptions();
        QVERIFY(c.optionsOpen());
        QCOMPARE(c.opsiJudul(), QStringLiteral("-"));
        QCOMPARE(c.opsiPenerbit(), QStringLiteral("-"));
        QCOMPARE(c.opsiTahun(), QStringLiteral("-"));
        // Counts that are absent work like counts of zero: borrowing is off and the note says that
        // the library has no free copy.
        QVERIFY(!c.pinjamEnabled());
        QCOMPARE(c.pinjamSideNote(), QString());
        QCOMPARE(c.catatanPinjam(),
                 QStringLiteral("Buku ini tidak menyediakan copy pinjam gratis. Kamu tetap bisa "
                                "membacanya lewat sewa di bawah."));
        QCOMPARE(c.skemaSewa().at(0).nama, QStringLiteral("-"));
        QCOMPARE(c.skemaSewa().at(0).id, QString());
        // The fraction is cut off, not rounded: 3.9 becomes 3, where rounding would give 4.
        QCOMPARE(c.skemaSewa().at(0).hargaToken, qint64(3));
        // The disabled card cannot be chosen.
        c.chooseOption(BookController::pinjam, c.pinjamEnabled());
        QVERIFY(!c.opsiTerpilih());
        QCOMPARE(int(c.submitState()), int(ButtonState::Disable));
    }

    // The sheet keeps the copy and the balance of the moment it opened.
    void sheetShowsASnapshot() {
        BookController& c = open("bp-2", "buku-2");
        c.showOptions();
        QCOMPARE(c.sisaToken(), QStringLiteral("25"));
        QCOMPARE(c.opsiJudul(), QStringLiteral("Bumi dan Bintang"));
        QCOMPARE(c.opsiPenerbit(), QStringLiteral("Penerbit Samudra"));
        QVERIFY(!c.pinjamEnabled());
        // The date in the middle of the note is left unchecked; only the text on either side of it
        // is fixed.
        QVERIFY(c.catatanPinjam().startsWith(
            QStringLiteral("Semua copy pinjam gratis sedang dipinjam anggota lain. Tersedia lagi "
                           "sekitar ")));
        QVERIFY(c.catatanPinjam().endsWith(
            QStringLiteral(". Mau langsung baca? Pilih sewa di bawah.")));
        // The balance changes at the service and the session reloads it, yet the open sheet still
        // shows 25. Closing and opening it again takes a new snapshot, which shows 7.
        fake_member_books::setTokens(fake.service(), kMember, 7);
        waitTask(Registry::global().find<MemberSession>().reload());
        QCOMPARE(c.sisaToken(), QStringLiteral("25"));
        c.closeOptions();
        c.showOptions();
        QCOMPARE(c.sisaToken(), QStringLiteral("7"));
    }

    void nothingChosenSendsNothing() {
        BookController& c = open("bp-6", "buku-6");
        fake.service().clearLog();
        // Without a choice the task ends before any request is sent, and the button comes out as
        // Enable although it was Disable after the load.
        waitTask(c.submitOption());
        QCOMPARE(int(c.submitState()), int(ButtonState::Enable));
        QVERIFY(apiRequests().isEmpty());
    }

    void successRefreshesAndOpensTheReader_data() {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("bookId");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("sheetOpen");
        QTest::addColumn<int>("tokensLeft");
        // Borrowing costs no tokens, so the balance of 25 stays as it was.
        QTest::newRow("borrow from the sheet")
            << "bp-6"
            << "buku-6"
            << "PINJAM" << QByteArray(R"({"bukuPerpustakaanId":"bp-6"})") << true << 25;
        QTest::newRow("borrow, sheet closed")
            << "bp-6"
            << "buku-6"
            << "PINJAM" << QByteArray(R"({"bukuPerpustakaanId":"bp-6"})") << false << 25;
        // The scheme's id is itself the option. Renting sends the book id, where borrowing sends
        // the copy's id, and the price of 19 leaves 25 - 19 = 6 tokens.
        QTest::newRow("rent by a scheme")
            << "bp-2"
            << "buku-2"
            << "skema-7-buku-2"
            << QByteArray(R"({"bukuId":"buku-2","skemaSewaId":"skema-7-buku-2"})") << true
            << 25 - 19;
    }
    void successRefreshesAndOpensTheReader() {
        QFETCH(QString, itemId);
        QFETCH(QString, bookId);
        QFETCH(QString, option);
        QFETCH(QByteArray, body);
        QFETCH(bool, sheetOpen);
        QFETCH(int, tokensLeft);
        BookController& c = open(itemId, bookId);
        // Turns null when the controller is destroyed, so the end of the case can ask about its
        // life without touching the reference.
        QPointer<BookController> alive(&c);
        c.showOptions();
        c.chooseOption(option);
        QCOMPARE(int(c.submitState()), int(ButtonState::Enable));
        // Closing the sheet must not drop the choice, as the submission below still sends it.
        if (!sheetOpen)
            c.closeOptions();
        // Cleared after the load, so that the first request in the log is the submission.
        fake.service().clearLog();
        auto& collection = Registry::global().find<CollectionController>();
        // The collection was already loaded in init(), so a change of its loaded flag from here on
        // means a reload.
        QSignalSpy collectionReloads(collection.koleksiModel(),
                                     &RecordListModelBase::loadedChanged);
        // The check answers late: the profile must wait for it, not merely be sent after it.
        const QString check = "/koleksi/check/" + bookId;
        fake.service().faults().pathFilter = check;
        fake.service().faults().delayMs = 200;
        // Starts at -1 so that the later comparison with 0 catches two errors: a check that was
        // never reported leaves -1, and a profile request sent too early gives 1.
        int profilesAtCheck = -1;
        QObject watch; // ends the connection with this case
        // The lambda writes to a local variable. That variable is declared before the context
        // object and so is still there when the connection ends.
        connect(&Registry::global().find<MemberAccount>(), &MemberAccount::holdingChecked, &watch,
                [&] { profilesAtCheck = fake.service().count("GET", "/auth/profile"); });
        c.submit();
        // submit() returns while the work is still running, so the loading state can be seen here
        // before the event loop turns.
        QCOMPARE(int(c.submitState()), int(ButtonState::Loading));

        // With the sheet open the reader is pushed on top of the book page. With the sheet closed
        // it takes the page's place.
        const QStringList expectedStack = sheetOpen ? QStringList{"/highlight", "/book", "/read"}
                                                    : QStringList{"/highlight", "/read"};
        QTRY_COMPARE(Navigator::global().routeNames(), expectedStack);
        QCOMPARE(ReaderRoute::from(Navigator::global().arguments()),
                 (ReaderRoute{.bookId = bookId}));
        // These requests may come after the reader has opened, so both are waited for before the
        // log is examined.
        QTRY_VERIFY(fake.service().count("GET", QStringLiteral("/auth/profile")) == 1);
        QTRY_VERIFY(
            apiRequests().contains(QStringLiteral("GET /koleksi/") + fake_sample::kLibraryId));
        // Compared byte for byte, so an additional field or another order of keys fails.
        QCOMPARE(QByteArray(fake.service().requests().first().body), body);
        // The submission, the account's check of the book, then the profile once the check
        // has answered; the collection reload and the reader's own requests run beside them.
        QStringList steps;
        for (const QString& sent : apiRequests()) {
            if (sent == "POST /pinjam" || sent == "POST /sewa" || sent == "GET " + check ||
                sent == "GET /auth/profile")
                steps << sent;
        }
        // The body tells the two kinds apart: only the renting body contains "skema".
        QCOMPARE(steps, (QStringList{body.contains("skema") ? "POST /sewa" : "POST /pinjam",
                                     "GET " + check, "GET /auth/profile"}));
        QCOMPARE(profilesAtCheck, 0);
        QVERIFY(collectionReloads.count() > 0);
        // The part after " @ " is cut off, because the number of requests by then depends on
        // timing.
        QCOMPARE(notices.last().section(" @ ", 0, 0),
                 QStringLiteral("Buku berhasil ditambahkan ke Koleksi!"));
        // The profile holds the balance as text with two decimals, so 6 tokens are expected as
        // "6.00". The wait covers the reload that follows the check.
        QTRY_COMPARE(Registry::global().find<MemberSession>().profile()->token,
                     std::optional(QString::number(tokensLeft) + QStringLiteral(".00")));
        if (sheetOpen) {
            // Checked before the reference is used again. In the other branch the controller is
            // destroyed, so only the pointer may be read there.
            QVERIFY(alive);
            QVERIFY(!c.optionsOpen());
            QTRY_VERIFY(c.diKoleksi());
            QCOMPARE(int(c.submitState()), int(ButtonState::Enable));
        } else {
            // The page gave way to the reader and took its controller with it.
            QTRY_VERIFY(!alive);
        }
    }

    void failureKeepsTheSheetAndTheChoice_data() {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("message");
        // This message comes from the refusing service, while the one in the next row is the app's
        // own text for a lost connection.
        QTest::newRow("refused") << false << "Stok pinjam buku ini sedang habis";
        QTest::newRow("no connection") << true << "Terjadi kesalahan koneksi";
    }
    void failureKeepsTheSheetAndTheChoice() {
        QFETCH(bool, drop);
        QFETCH(QString, message);
        BookController& c = open("bp-5", "buku-5");
        c.showOptions();
        c.chooseOption(BookController::pinjam);
        if (drop) {
            fake.service().faults().pathFilter = QStringLiteral("/pinjam");
            fake.service().faults().dropNext = 4;
        } else {
            // The stock runs out after the page has loaded. The page still offers borrowing, and
            // the refusal comes from the service at submission.
            fake.service()
                .state<fake_catalogue::CatalogueState>()
                .bookById("buku-5")
                ->jumlahSiapPinjam = 0;
        }
        waitTask(c.submitOption(), 20000);
        QCOMPARE(notices.last().section(" @ ", 0, 0), message);
        // The button is ready again and the choice still stands, so the member can retry without
        // choosing anew.
        QCOMPARE(int(c.submitState()), int(ButtonState::Enable));
        QVERIFY(c.optionsOpen());
        QCOMPARE(c.opsiTerpilih(), std::optional(BookController::pinjam));
        QCOMPARE(Navigator::global().routeNames(), (QStringList{"/highlight", "/book"}));
        // open() cleared the log after the profile load in init(), so a count of 0 means the
        // failure refreshed nothing.
        QCOMPARE(fake.service().count("GET", QStringLiteral("/auth/profile")), 0);
    }

    // Only the typed catalogue item opens a book; a JSON map of one is not read.
    void routeWithoutItemAsksNothing_data() {
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("none") << QVariant();
        // The ids belong to a book that does load when given as a typed item, so the type of the
        // argument is the one thing that stops it here.
        QTest::newRow("item as a map")
            << QVariant(QVariantMap{{"id", "bp-1"}, {"buku", QVariantMap{{"id", "buku-1"}}}});
    }
    void routeWithoutItemAsksNothing() {
        QFETCH(QVariant, argument);
        // The steps of open() are repeated by hand, since that helper always passes a typed item.
        Navigator::global().offAllNamed(QStringLiteral("/highlight"));
        fake.service().clearLog();
        auto opening = Navigator::global().toNamed(QStringLiteral("/book"), argument);
        Q_UNUSED(opening)
        BookController& c = Registry::global().find<BookController>();
        // The scheme list counts as loaded although nothing was asked, so this wait ends without
        // an answer from the service.
        QTRY_VERIFY(c.skemaSewa().loaded());
        QVERIFY(apiRequests().isEmpty());
        QCOMPARE(notices.last().section(" @ ", 0, 0), QStringLiteral("Terjadi kesalahan"));
        QVERIFY(!c.loaded());
    }
};

QTEST_MAIN(TstBookController)
#include "tst_book_controller.moc"

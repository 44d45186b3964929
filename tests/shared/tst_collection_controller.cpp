// The collection mirror: the member's collection in the active library becomes local book rows
// with cached covers, against the fake service and a database in a temporary folder.

#include "fake_member_books.h"
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "wait_task.h"

#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "shared/collection/collection_controller.h"
#include "sql/buku_sqlite.h"
#include "utils/notifier.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// Rows are stored and read back under this member id; kPath is the list address that the tests
// below override, drop or count requests on.
const QString kMember = QString::fromLatin1(fake_sample::kMemberId);
const QString kPath = QStringLiteral("/koleksi/") + QString::fromLatin1(fake_sample::kLibraryId);

// The size is read before the entries are moved away: the elements of a braced list are evaluated
// from left to right, so the two pairs must keep this order.
wire::Json page(wire::Json entries) {
    return {{"totalAllData", entries.size()}, {"payload", std::move(entries)}};
}

// Every id is derived from the copy's: "c-1" gives the entry "k-c-1", the book "b-c-1" and the
// cover "sampul-c-1". Rows and cover files go by the copy's own id, the one inside bukuAnggota. A
// nullptr for waktuHabis makes a listing without an expiry.
wire::Json entry(const QString& copyId, const wire::Json& waktuHabis = "2030-01-02T03:04:05.000Z") {
    return {{"id", "k-" + copyId.toStdString()},
            {"tipe", "PINJAM"},
            {"waktuHabis", waktuHabis},
            {"bukuId", "b-" + copyId.toStdString()},
            {"bukuAnggota",
             {{"id", copyId},
              {"judul", "Judul " + copyId.toStdString()},
              {"penulis", "Penulis"},
              {"jumlahHalaman", 9},
              {"assetSampulId", "sampul-" + copyId.toStdString()}}}};
}

} // namespace

// Each test first sets the active library, then makes a controller, runs it through onInit or
// synchronizeData, and checks the database and the covers folder rather than only what the
// controller says. Session, registry, folder and database are new for each test, so no row or
// cover carries over.
class TstCollectionController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;
    // Holds both the database file and the covers. It is declared before db, so that on
    // destruction the helper goes first and the folder it works in last.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SQLHelper> db;

    // The controller borrows the database by raw pointer, so it must not outlive the test body:
    // cleanup() resets db. The covers path is captured by value and doesn't depend on dir later.
    std::unique_ptr<CollectionController> makeController() {
        auto controller = std::make_unique<CollectionController>();
        const QString covers = dir->filePath(QStringLiteral("covers"));
        controller->setStorage({db.get(), [covers] { return covers; }});
        return controller;
    }
    // The place a cover is expected: "ba-buku-1" gives covers/ba-buku-1.png. Tests use it for
    // covers that must exist and for ones that must not.
    QString coverFile(const QString& copyId) const {
        return dir->filePath(QStringLiteral("covers/") + copyId + QStringLiteral(".png"));
    }
    QList<ModelBukuSql> rows() { return waitTask(getBukuSQLite(kMember, *db)); }
    // The preference is written before the context and the controller are made, so that they start
    // from the new value. An empty code stands for no active library.
    void withActiveLibrary(bool active) {
        PrefEntries entries;
        entries.append({QStringLiteral("kodePerpustakaan"),
                        active ? QString::fromLatin1(fake_sample::kLibraryCode) : QString()});
        waitTask(SharedPreferencesManager::writePrefs(std::move(entries)));
        Registry::global().put(std::make_unique<LibraryContext>());
        Registry::global().lazyPut<IndexController>(true);
        // The result is dropped on purpose: the call is here to bring up the controller that
        // lazyPut only registered.
        Registry::global().find<IndexController>();
        // The stored code becomes a library id only some time later, so the helper waits for it; a
        // controller started earlier would find no active library.
        if (active)
            QTRY_VERIFY(idPerpustakaanAktif().has_value());
    }

private Q_SLOTS:
    void init() {
        fake.reset();
        fake.signIn();
        // The notifier is shared by the whole process: a message left by an earlier test could
        // satisfy a later check on it.
        Notifier::instance()->dismiss();
        Registry::global().clear();
        dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->path();
        db = std::make_unique<SQLHelper>([path] { return path; });
        MemberSession& member = Registry::global().put(std::make_unique<MemberSession>());
        // The profile has to be there before a test starts, because the mirror stores its rows per
        // member.
        waitTask(member.reload());
        QVERIFY(member.profile().has_value());
    }
    // Taken down in reverse order of use: first the registered objects, then the database helper,
    // and last the folder with its file.
    void cleanup() {
        Registry::global().clear();
        db.reset();
        dir.reset();
    }

    void withoutActiveLibraryNothingIsAsked() {
        withActiveLibrary(false);
        // Signing in and loading the profile send requests too; clearing the log here makes the
        // count below cover onInit alone.
        fake.service().clearLog();
        auto controller = makeController();
        waitTask(controller->onInit());
        QVERIFY(controller->koleksi().loaded());
        QCOMPARE(controller->koleksi().count(), 0);
        QCOMPARE(fake.service().requests().size(), 0);
        QVERIFY(rows().isEmpty());
    }

    // Runs onInit twice over the same two books. The first run inserts rows and fetches covers;
    // the second may change only the expiry and the kind, and must leave what the member's reading
    // has written.
    void newBooksGetRowsAndCoversThenOnlyExpiryAndKindChange() {
        withActiveLibrary(true);
        auto controller = makeController();
        waitTask(controller->onInit());
        // The counter names the page to ask for next, so it stands at 2 once the first page is in.
        QCOMPARE(controller->page(), 2);
        QCOMPARE(controller->koleksi().count(), 2);

        QList<ModelBukuSql> first = rows();
        QCOMPARE(first.size(), 2);
        QCOMPARE(first[0].idBuku, QStringLiteral("ba-buku-1"));
        QCOMPARE(first[1].idBuku, QStringLiteral("ba-buku-4"));
        for (const ModelBukuSql& row : first) {
            QCOMPARE(row.idUser, kMember);
            QCOMPARE(row.status, QStringLiteral("Belum Dibaca"));
            QCOMPARE(row.lastPageSeen, qint64(1));
            QVERIFY(!row.assetBukuPath);
            QCOMPARE(row.assetSampulPath, std::optional(coverFile(row.idBuku)));
            QVERIFY2(QFileInfo(coverFile(row.idBuku)).size() > 0, qPrintable(row.idBuku));
        }
        QCOMPARE(first[0].totalPages, qint64(4));
        QCOMPARE(first[0].judul, QStringLiteral("Laut Bercerita"));
        QCOMPARE(first[1].tipe, QStringLiteral("SEWA"));
        QCOMPARE(controller->bukuLokal()->size(), 2);

        // The member reads; the service extends the loan and changes its kind.
        waitTask(updateBukuSQLite(QStringLiteral("ba-buku-1"), kMember,
                                  {{QStringLiteral("last_page_seen"), 3},
                                   {QStringLiteral("status"), QStringLiteral("Belum Selesai")},
                                   {QStringLiteral("asset_buku_path"), QStringLiteral("/x.vlb")}},
                                  *db));
        // A reference into the service's own state: editing it changes what the next list request
        // answers.
        auto& holding = fake_member_books::member(fake.service(), kMember).holdings[0];
        holding.waktuHabis = QStringLiteral("2031-05-06T07:08:09.123456Z");
        holding.tipe = QStringLiteral("SEWA");
        waitTask(controller->onInit());

        const QList<ModelBukuSql> second = rows();
        QCOMPARE(second.size(), 2);
        QCOMPARE(second[0].lastPageSeen, qint64(3));
        QCOMPARE(second[0].status, QStringLiteral("Belum Selesai"));
        QCOMPARE(second[0].assetBukuPath, std::optional(QStringLiteral("/x.vlb")));
        // The time comes back with all six decimals, so it must not pass through a type that keeps
        // milliseconds only.
        QCOMPARE(second[0].expired.toIsoString(), QStringLiteral("2031-05-06T07:08:09.123456Z"));
        QCOMPARE(second[0].tipe, QStringLiteral("SEWA"));
        // The whole row is compared, so a change to any field of the book the service left alone
        // would show.
        QCOMPARE(second[1], first[1]);
        // Known books fetch no cover again.
        QCOMPARE(fake.service().count("GET", QStringLiteral("/asset/public/sampul-buku-1")), 1);
    }

    // A cover is read up to the image cap like every picture: an endless one is dropped with
    // its partial file, and the book still gets its row.
    void coverOverTheImageCapIsDropped() {
        fake.service().route(
            "GET", "/asset/public/:id",
            [](FakeRequest&) {
                // The stream is given a length of 2^40 bytes and its source fills whatever is
                // asked for, so only the client's cap can end the download.
                FakeResponse r = FakeResponse::stream(
                    qint64(1) << 40, [](qint64, qint64 max) { return QByteArray(max, 'x'); },
                    "image/png");
                // A chunked reply announces no length, so the cap has to work on the bytes as they
                // arrive.
                r.chunked = true;
                return r;
            },
            FakeAccess::Open);
        withActiveLibrary(true);
        auto controller = makeController();
        waitTask(controller->onInit());
        const QList<ModelBukuSql> stored = rows();
        QCOMPARE(stored.size(), 2);
        for (const ModelBukuSql& row : stored) {
            QVERIFY(!QFile::exists(coverFile(row.idBuku)));
            QVERIFY(!QFile::exists(coverFile(row.idBuku) + QStringLiteral(".part")));
        }
        // The service notices the closed connection a little after the client drops it, hence the
        // wait.
        QTRY_VERIFY(fake.service().lastStream().cutByClient);
    }

    // Two runs over the same list, the second starting while the first downloads a cover, and
    // a book listed twice: one row per book all the same.
    void overlappingRunsWriteOneRowPerBook() {
        withActiveLibrary(true);
        auto controller = makeController();
        QList<model_koleksi::Payload> entries;
        for (const char* id : {"c-1", "c-2", "c-1"})
            entries << wire::read<model_koleksi::Payload>(entry(QString::fromLatin1(id)));
        // The delay holds the first run at its cover download while the second starts. Together
        // the runs see six entries for two copies.
        fake.service().faults().delayMs = 20;
        auto a = controller->synchronizeData(entries);
        auto b = controller->synchronizeData(entries);
        waitTask(std::move(a));
        waitTask(std::move(b));
        const QList<ModelBukuSql> all = rows();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].idBuku, QStringLiteral("c-1"));
        QCOMPARE(all[1].idBuku, QStringLiteral("c-2"));
    }

    // A copy listed twice with other terms ends with the later ones; a run that changes
    // nothing leaves the database file as it was.
    void laterListingWinsAndUnchangedRunWritesNothing() {
        withActiveLibrary(true);
        auto controller = makeController();
        // The same copy as the first listing, with a later expiry and another kind. Placed last in
        // the list, its terms must win: d-1 ends with 2032 and SEWA, not 2030 and PINJAM.
        auto again = wire::read<model_koleksi::Payload>(
            entry(QStringLiteral("d-1"), "2032-02-03T04:05:06.000Z"));
        again.tipe = QStringLiteral("SEWA");
        const QList<model_koleksi::Payload> twice{
            wire::read<model_koleksi::Payload>(entry(QStringLiteral("d-1"))),
            wire::read<model_koleksi::Payload>(entry(QStringLiteral("d-2"))), again};
        waitTask(controller->synchronizeData(twice));
        const QList<ModelBukuSql> first = rows();
        QCOMPARE(first.size(), 2);
        QCOMPARE(first[0].idBuku, QStringLiteral("d-1"));
        QCOMPARE(first[0].expired.toIsoString(), QStringLiteral("2032-02-03T04:05:06.000Z"));
        QCOMPARE(first[0].tipe, QStringLiteral("SEWA"));
        QCOMPARE(fake.service().count("GET", QStringLiteral("/asset/public/sampul-d-1")), 1);

        // SQLite counts every change of the file in its header.
        const auto changeCounter = [this] {
            // The counter is the four bytes from offset 24: 28 bytes are read and the first 24 cut
            // off. A file that can't be opened gives an empty array.
            QFile file(dir->filePath(QStringLiteral("velmora.db")));
            return file.open(QIODevice::ReadOnly) ? file.read(28).mid(24) : QByteArray();
        };
        const QByteArray before = changeCounter();
        // Two failed reads would compare equal below, so the first one must have found its four
        // bytes.
        QCOMPARE(before.size(), 4);
        // Only the winning listing of d-1 is sent again; the earlier one would bring other terms
        // and so a real change.
        waitTask(controller->synchronizeData({twice[1], again}));
        QCOMPARE(changeCounter(), before);
        QCOMPARE(rows(), first);
        QCOMPARE(*controller->bukuLokal(), first);
    }

    // Of four entries only the last gets a row: the others have no copy, an empty id, or an id of
    // "..", which is no usable name for a cover file.
    void entriesWithoutUsableCopyAreSkipped() {
        withActiveLibrary(true);
        wire::Json noCopy = entry(QStringLiteral("x"));
        noCopy.erase("bukuAnggota");
        wire::Json emptyId = entry(QString());
        wire::Json upward = entry(QStringLiteral(".."));
        wire::Json noExpiry = entry(QStringLiteral("ok-1"), nullptr);
        const wire::Json body = page({noCopy, emptyId, upward, noExpiry});
        fake.service().route("GET", kPath,
                             [body](FakeRequest&) { return FakeResponse::result(body); });
        auto controller = makeController();
        const QDateTime before = QDateTime::currentDateTime();
        waitTask(controller->onInit());

        const QList<ModelBukuSql> all = rows();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].idBuku, QStringLiteral("ok-1"));
        // A listing without an expiry gets one week from now: 7 * 24 * 3600 = 604800 seconds. One
        // second less allows for rounding, sixty more for a slow run.
        const qint64 week = before.secsTo(all[0].expired.toQDateTime());
        QVERIFY2(week >= 604800 - 1 && week <= 604800 + 60, qPrintable(QString::number(week)));
        // Checked by name because a file called ".png" counts as hidden on Unix, and the folder
        // listing below leaves hidden files out.
        QVERIFY(!QFile::exists(coverFile(QString())));
        QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("...png"))));
        QCOMPARE(QDir(dir->filePath(QStringLiteral("covers"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("ok-1.png")});
    }

    void failedFirstPageIsNoticedAndWritesNothing_data() {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("no connection") << true << "Terjadi kesalahan koneksi"
                                       << "";
        QTest::newRow("refused") << false << "Perpustakaan tidak ditemukan"
                                 << "Error 404";
    }
    void failedFirstPageIsNoticedAndWritesNothing() {
        QFETCH(bool, drop);
        QFETCH(QString, message);
        QFETCH(QString, title);
        withActiveLibrary(true);
        if (drop) {
            fake.service().faults().pathFilter = kPath;
            // More than one drop, since a GET cut off unanswered is sent again and a retry that
            // got through would load the list.
            fake.service().faults().dropNext = 4;
        } else {
            fake.service().route("GET", kPath, [](FakeRequest&) {
                return FakeResponse::error(404, "Perpustakaan tidak ditemukan");
            });
        }
        auto controller = makeController();
        waitTask(controller->onInit(), 20000);
        // A failure leaves the list not loaded, unlike a missing library, which gives a loaded
        // list of no books. The counter stays at 1, so the first page is still the next to ask
        // for.
        QVERIFY(!controller->koleksi().loaded());
        QCOMPARE(controller->page(), 1);
        QTRY_COMPARE(Notifier::instance()->message(), message);
        QCOMPARE(Notifier::instance()->title(), title);
        QVERIFY(rows().isEmpty());
    }

    void morePagesAppendAndSync() {
        withActiveLibrary(true);
        // With one book to a page the two holdings fill pages 1 and 2, and page 3 comes back
        // empty.
        fake.service().state<fake_catalogue::CatalogueState>().pageSize = 1;
        auto controller = makeController();
        waitTask(controller->onInit());
        QCOMPARE(controller->koleksi().count(), 1);
        QVERIFY(controller->koleksi().canFetchMore({}));
        waitTask(controller->loadMore());
        QCOMPARE(controller->koleksi().count(), 2);
        QCOMPARE(controller->page(), 3);
        QCOMPARE(rows().size(), 2);
        // An empty page changes nothing and ends the paging.
        waitTask(controller->loadMore());
        QCOMPARE(controller->page(), 3);
        QCOMPARE(controller->koleksi().count(), 2);
        QVERIFY(!controller->koleksi().canFetchMore({}));
        const QList<FakeRequest> pages = fake.service().requests("GET", kPath);
        // The empty third page was asked for as well: only its answer shows that the list has
        // ended.
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[1].queryValue("page"), QStringLiteral("2"));
    }
};

// The generated main runs init() and cleanup() around each test and each data row. The moc include
// has to follow the class, as its Q_OBJECT stands in a source file.
QTEST_MAIN(TstCollectionController)
#include "tst_collection_controller.moc"

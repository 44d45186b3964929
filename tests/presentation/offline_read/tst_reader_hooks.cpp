// The one reader base under its three readers: what each reports, under which id, which row it
// saves and against which page total, and what it refreshes after a save.

#include "../../shared/reader/reader_fixture.h"
#include "quiet_period.h"

using namespace velmora;
using namespace reader_fixture;

class TstReaderHooks : public QObject {
    Q_OBJECT
    ReaderFixture f;

private Q_SLOTS:
    void init() {
        f.reset();
        // The file has 30 pages, the record and the copy say 20; the offline row will say 25.
        f.shapeBook(30, 20);
    }

    void hooks_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reportedId"); // empty: nothing reported
        QTest::addColumn<QString>("savedKey");
        QTest::addColumn<QString>("untouchedKey"); // a row the reader must not write
        QTest::addColumn<QString>("status");       // of page 20 against the reader's total
        QTest::addColumn<QString>("refreshed");    // "collection" or "offline list"
        QTest::newRow("online: the document's 30 pages") << "read"
                                                         << "buku-1"
                                                         << "buku-1"
                                                         << "ba-buku-1"
                                                         << "Belum Selesai"
                                                         << "collection";
        QTest::newRow("collection: the copy's 20 pages, reports name bukuId") << "collection"
                                                                              << "buku-1"
                                                                              << "ba-buku-1"
                                                                              << "buku-1"
                                                                              << "Selesai Dibaca"
                                                                              << "collection";
        QTest::newRow("collection without bukuId reports nothing") << "collection without bukuId"
                                                                   << ""
                                                                   << "ba-buku-1"
                                                                   << "buku-1"
                                                                   << "Selesai Dibaca"
                                                                   << "collection";
        QTest::newRow("offline: the row's 25 pages") << "offline"
                                                     << ""
                                                     << "buku-1"
                                                     << "ba-buku-1"
                                                     << "Belum Selesai"
                                                     << "offline list";
    }
    void hooks() {
        QFETCH(QString, kind);
        QFETCH(QString, reportedId);
        QFETCH(QString, savedKey);
        QFETCH(QString, untouchedKey);
        QFETCH(QString, status);
        QFETCH(QString, refreshed);
        if (kind == "offline") {
            f.storeOnline();
            waitTask(updateBukuSQLite(kBook, kMember, {{"total_pages", 25}}, *f.db));
            // Only the offline reader's own reading counts below.
            f.fake.service().state<fake_member_books::MemberBooksState>().readingReports.clear();
        }
        auto reader = f.make(kind);
        ReaderFixture::open(*reader);
        QVERIFY(reader->hasBytes());
        QCOMPARE(reader->currentPage(), 1);
        const int refreshesBefore = f.collectionRefreshes;

        f.read(6000, *reader);
        QSignalSpy saved(reader.get(), &ReaderControllerBase::progressSaved);
        reader->pdfViewerController()->jumpToPage(20);
        QCOMPARE(reader->currentPage(), 20);
        QVERIFY(saved.wait(2000));

        // What was saved, where, and against which total.
        const std::optional<ModelBukuSql> row = f.row(savedKey);
        QVERIFY(row);
        QCOMPARE(row->lastPageSeen, 20);
        QCOMPARE(row->status, status);
        QVERIFY(row->assetBukuPath && row->assetBukuPath->endsWith(savedKey + ".vlb"));
        QVERIFY(!f.row(untouchedKey));

        // What was reported, under which id.
        if (reportedId.isEmpty()) {
            quietPeriod(100); // nothing is reported
            QCOMPARE(f.reports().size(), 0);
            // Nothing restarted the counting: the seconds keep adding up across pages.
            f.read(3000, *reader);
            QCOMPARE(reader->readingTime().elapsedMs(), 9000);
        } else {
            QTRY_COMPARE(f.reports().size(), 1);
            const wire::Json report = f.reports().constFirst();
            QCOMPARE(QString::fromStdString(report["bukuId"].get<std::string>()), reportedId);
            QCOMPARE(report["halaman"].get<int>(), 1);
            QCOMPARE(report["durasi"].get<int>(), 6);
            QCOMPARE(reader->readingTime().elapsedMs(), 0);
        }

        // What was refreshed after the save.
        if (refreshed == "collection") {
            QTRY_COMPARE(f.collectionRefreshes, refreshesBefore + 1);
        } else {
            QCOMPARE(f.collectionRefreshes, refreshesBefore);
            QTRY_VERIFY(f.list->items()->property("loaded").toBool());
            QCOMPARE(f.list->buku().size(), 1);
            QCOMPARE(f.list->buku().constFirst().lastPageSeen, 20);
        }
        reader->onClose();
        QCOMPARE(f.shelfReloads, kind == "offline" ? 2 : 1);
    }

    // The save flushed at close refreshes what the member returns to, after the reader is gone.
    void closeFlushRefreshes_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("online") << "read";
        QTest::newRow("collection") << "collection";
        QTest::newRow("offline") << "offline";
    }
    void closeFlushRefreshes() {
        QFETCH(QString, kind);
        if (kind == "offline")
            f.storeOnline();
        auto reader = f.make(kind);
        ReaderFixture::open(*reader);
        QVERIFY(reader->hasBytes());
        reader->progressSaver().setDelay(60000);
        reader->pdfViewerController()->jumpToPage(20);
        QVERIFY(reader->progressSaver().isPending());
        const int refreshesBefore = f.collectionRefreshes;
        reader->onClose();
        reader.reset();
        if (kind == "offline") {
            QTRY_COMPARE(f.list->buku().size(), 1);
            QTRY_COMPARE(f.list->buku().constFirst().lastPageSeen, 20);
        } else {
            QTRY_COMPARE(f.collectionRefreshes, refreshesBefore + 1);
        }
    }

    // A failed request of the copy is a failure: no stored copy stands in, whatever the cause.
    void collectionHasNoOfflineFallback_data() {
        QTest::addColumn<bool>("connectionLost");
        QTest::newRow("connection lost") << true;
        QTest::newRow("not the member's copy") << false;
    }
    void collectionHasNoOfflineFallback() {
        QFETCH(bool, connectionLost);
        f.storeOnline();
        auto stored = f.make("collection");
        ReaderFixture::open(*stored);
        stored->onClose();
        f.failures.clear();
        if (connectionLost) {
            f.fake.service().faults().pathFilter = "/buku-anggota/" + kCopy;
            f.fake.service().faults().dropNext = 10;
        } else {
            fake_member_books::member(f.fake.service(), kMember).holdings.clear();
        }
        auto reader = f.make("collection");
        ReaderFixture::open(*reader);
        QCOMPARE(f.failures, QStringList{"Terjadi kesalahan"});
        QVERIFY(!reader->hasBook());
        QVERIFY(!reader->hasBytes());
        QVERIFY(!reader->isOffline());
        QVERIFY(reader->errorMessage().isEmpty()); // still "Buku sedang dimuat"
    }

    // The header of the collection reader: the copy's lines, "-" where it has none.
    void collectionHeader() {
        auto reader = f.make("collection");
        QCOMPARE(reader->headerTitle(), QStringLiteral("-"));
        QCOMPARE(reader->headerPages(), QStringLiteral("- halaman"));
        ReaderFixture::open(*reader);
        QCOMPARE(reader->headerTitle(), QStringLiteral("Laut Bercerita"));
        QCOMPARE(reader->headerPages(), QStringLiteral("20 halaman"));
        QCOMPARE(reader->reviewBookId(), kBook);
        QCOMPARE(reader->bookId(), kCopy);
    }

    // A sample of a copy opens the whole file but holds the viewer at page 10 and saves nothing.
    void collectionSample() {
        auto reader = std::make_unique<ReadCollectionController>(
            ReaderRoute{.bookId = kCopy, .kind = ReaderRoute::Kind::Sample, .catalogueId = kBook},
            f.services());
        reader->progressSaver().setDelay(50);
        ReaderFixture::open(*reader);
        QCOMPARE(reader->pdfViewerController()->pageCount(), 30);
        reader->pdfViewerController()->jumpToPage(14);
        QCOMPARE(reader->currentPage(), 10);
        quietPeriod(150); // past the save delay: nothing saved
        QVERIFY(!f.row(kCopy));
        QCOMPARE(f.fake.service().count("GET", "/buku/buku-1/sample"), 0);
    }
};

QTEST_MAIN(TstReaderHooks)
#include "tst_reader_hooks.moc"

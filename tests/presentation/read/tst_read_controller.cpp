// The online reader's controller against the fake service, with its own database, offline store
// and a clock moved by hand: the reading-time reports, the debounced progress saves, sample
// limits, the offline fallback, stars and the view flags.

#include "../../shared/reader/reader_fixture.h"
#include "quiet_period.h"
#include "shared/reader/review_state.h"

#include "../../fake_service/routes/fake_account_data.h"
#include "../../fake_service/routes/fake_reading_points_data.h"

using namespace velmora;
using namespace reader_fixture;

namespace {

// The offline tests compare the reader's error message with this exact text, so a change to the
// wording in the reader must be made here too.
const QString belumTersimpan = QStringLiteral(
    "Buku belum tersimpan di perangkat ini. Sambungkan ke internet untuk membukanya.");

} // namespace

// Qt Test runs the private slots as test cases, and a slot ending in `_data` supplies the rows for
// the slot of the same name. Most cases follow one path: shape the book, `make()` a reader,
// `open()` it, act through the viewer's controller as a user would, then check the reader, the
// stored row and what the fake service received.
class TstReadController : public QObject {
    Q_OBJECT

    ReaderFixture f;
    // A reference into `f`, so `f` must stay declared above it: members are initialised in
    // declaration order.
    FakeServiceFixture& fake = f.fake;

    fake_catalogue::CatalogueState& catalogue() { return f.catalogue(); }
    // The held book's file and record: `pages` in the document, `recordPages` in the record.
    void shapeBook(int pages, int recordPages) {
        // The sample is kept under its own key, apart from what the fixture's `shapeBook` sets up,
        // so its PDF is rebuilt here with the same page count. The lookup is dereferenced
        // unchecked: the book must be in the catalogue when this is called.
        f.shapeBook(pages, recordPages);
        catalogue().pdfCache["sample-" + kBook] =
            fake::makeSamplePdf(catalogue().bookById(kBook)->judul, pages);
    }

    // Any text other than "sample" gives a full read, a misspelt one included. The reader is
    // returned unopened, so a test can still change the service or the catalogue before `open()`.
    std::unique_ptr<ReadController> make(const QString& type = QStringLiteral("read")) {
        auto reader = std::make_unique<ReadController>(
            ReaderRoute{.bookId = kBook,
                        .kind = type == QLatin1String("sample") ? ReaderRoute::Kind::Sample
                                                                : ReaderRoute::Kind::Read},
            f.services());
        // A save delay of 150 ms keeps the tests quick and sets the scale for their waits: the
        // quiet periods of 300 ms are twice this delay. Raise it and those waits must grow too, or
        // they end before a wrong save could show.
        reader->progressSaver().setDelay(150);
        return reader;
    }
    // Opens the reader and waits for the viewer's document (and the resume, when there is one).
    static void open(ReadController& reader) { ReaderFixture::open(reader); }
    // Reads the database afresh on each call, so a test sees what was really written and not what
    // the reader holds in memory. Empty when the book has no row; a row that cannot be read back
    // throws `SqlRowError`.
    std::optional<ModelBukuSql> row() { return waitTask(getOneBukuSQLite(kBook, kMember, *f.db)); }
    // The reports the service received, in its order, as pairs of page and whole seconds: {3, 61}
    // is 61 seconds on page 3.
    QList<std::pair<int, int>> reports() {
        QList<std::pair<int, int>> out;
        for (const auto& r :
             fake.service().state<fake_member_books::MemberBooksState>().readingReports)
            out.append({r["halaman"].get<int>(), r["durasi"].get<int>()});
        return out;
    }
    // Seconds pass on the page; the ticker fires at each whole second.
    void read(qint64 ms, ReadController& reader) { f.read(ms, reader); }
    // Ten drops rather than one, so that a repeated attempt at the same request fails as well and
    // the reader has to take its offline path.
    void noConnectionTo(const QString& path) {
        fake.service().faults().pathFilter = path;
        fake.service().faults().dropNext = 10;
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before each data row, so rows do not
    // see each other's database or reports. Twelve pages in both file and record is the default; a
    // test that needs the two to differ calls `shapeBook` again.
    void init() {
        f.reset();
        shapeBook(12, 12);
    }

    // A `reportedPage` of 0 stands for no report at all. The rows fix the threshold at five
    // seconds, inclusive, and show that part seconds are dropped: 4900 ms gives nothing, 5000 ms
    // gives 5 and 61999 ms gives 61, not 62.
    void readingTime_data() {
        QTest::addColumn<int>("resumeAt");
        QTest::addColumn<int>("readMs");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<int>("reportedPage");
        QTest::addColumn<int>("reportedSeconds");
        QTest::newRow("5.5 s gives 5") << 1 << 5500 << "next" << 1 << 5;
        QTest::newRow("4.9 s gives nothing") << 1 << 4900 << "next" << 0 << 0;
        QTest::newRow("exactly 5 s") << 1 << 5000 << "next" << 1 << 5;
        // Left backwards, so the resumed page has one before it.
        QTest::newRow("long read truncated") << 3 << 61999 << "previous" << 3 << 61;
        // The jump to the furthest page is not a change: the counting goes on for that page.
        QTest::newRow("resume is no change") << 7 << 6200 << "next" << 7 << 6;
        QTest::newRow("no report at close") << 1 << 9000 << "close" << 0 << 0;
    }
    void readingTime() {
        QFETCH(int, resumeAt);
        QFETCH(int, readMs);
        QFETCH(QString, leave);
        QFETCH(int, reportedPage);
        QFETCH(int, reportedSeconds);
        // A resume needs a row to resume from, so a first reader is opened to create it and the
        // row's page is then overwritten. That reader is gone at the end of the block, before the
        // one under test is made.
        if (resumeAt > 1) {
            auto first = make();
            open(*first);
            waitTask(updateBukuSQLite(kBook, kMember, {{"last_page_seen", resumeAt}}, *f.db));
        }
        auto reader = make();
        open(*reader);
        // Both page numbers are checked, the reader's and the viewer's: a resume that moved just
        // one of them would credit the time to the wrong page.
        QCOMPARE(reader->currentPage(), resumeAt);
        QCOMPARE(reader->pdfViewerController()->currentPage(), resumeAt);
        // The count must already be running before the clock is moved, or the seconds read below
        // would be lost.
        QVERIFY(reader->readingTime().isRunning());
        read(readMs, *reader);
        if (leave == "next")
            reader->pdfViewerController()->nextPage();
        else if (leave == "previous")
            reader->pdfViewerController()->previousPage();
        else
            reader->onClose();
        // An absent report can't be waited for, so real time is allowed to pass before the list is
        // checked. Checking at once would pass even if a report were still on its way.
        if (reportedPage == 0) {
            quietPeriod(200); // nothing is reported
            QCOMPARE(reports().size(), 0);
            return;
        }
        // The report travels to the service asynchronously, hence the retrying compare. The moved
        // clock stands still meanwhile, which is why the sent time can be compared with `now()`
        // exactly further down.
        QTRY_COMPARE(reports().size(), 1);
        QCOMPARE(reports().constFirst(), std::make_pair(reportedPage, reportedSeconds));
        const auto& sent =
            fake.service().state<fake_member_books::MemberBooksState>().readingReports;
        QCOMPARE(sent[0]["bukuId"], kBook.toStdString());
        // Sent when the page was left, in local time.
        QCOMPARE(QDateTime::fromString(
                     QString::fromStdString(sent[0]["waktuMembaca"].get<std::string>()),
                     Qt::ISODateWithMs),
                 f.clock->now());
        // The new page counts from zero.
        QCOMPARE(reader->readingTime().elapsedMs(), 0);
    }

    // The first opening creates the row with page 1, the document's 12 pages and the unread
    // status. A later opening must keep the reader's progress and renew the file's path.
    void firstOpenKeepsARowLaterOpensOnlyMovePath() {
        auto reader = make();
        open(*reader);
        std::optional<ModelBukuSql> kept = row();
        QVERIFY(kept);
        QCOMPARE(kept->lastPageSeen, 1);
        QCOMPARE(kept->totalPages, 12);
        QCOMPARE(kept->status, QStringLiteral("Belum Dibaca"));
        QCOMPARE(kept->judul, QStringLiteral("Laut Bercerita"));
        QVERIFY(kept->assetBukuPath->endsWith("/support/buku-1.vlb"));
        QCOMPARE(reader->documentPageCount(), 12);
        QCOMPARE(f.collectionRefreshes, 1);

        // Plants two values the reader would not write by itself on opening: page 4 must survive
        // the second opening, while "/old" must be replaced by the real path.
        waitTask(updateBukuSQLite(kBook, kMember,
                                  {{"last_page_seen", 4}, {"asset_buku_path", "/old"}}, *f.db));
        auto again = make();
        open(*again);
        kept = row();
        QCOMPARE(kept->lastPageSeen, 4);
        QVERIFY(kept->assetBukuPath->endsWith("/support/buku-1.vlb"));
        QCOMPARE(again->currentPage(), 4);
        // The stored copy was used: the file was fetched once.
        QCOMPARE(
            fake.service().count("GET", "/asset/" + catalogue().bookById(kBook)->assetBukuId()), 1);
    }

    // The three jumps come one after another, well inside the 150 ms delay, so they must merge
    // into one save that carries the last page, 5, and not 3 or 4.
    void quickAdvancesSaveOnce() {
        auto reader = make();
        open(*reader);
        QSignalSpy saved(reader.get(), &ReaderControllerBase::progressSaved);
        for (int page : {3, 4, 5})
            reader->pdfViewerController()->jumpToPage(page);
        QVERIFY(saved.wait(2000));
        // Without this wait a second, late save would go unnoticed, as the count would be checked
        // right after the first one.
        quietPeriod(300); // no second save
        QCOMPARE(saved.count(), 1);
        // The signal's first argument is the page that was saved.
        QCOMPARE(saved.constFirst().constFirst().toInt(), 5);
        QCOMPARE(row()->lastPageSeen, 5);
        QCOMPARE(row()->status, QStringLiteral("Belum Selesai"));
        // Going back is not progress.
        reader->pdfViewerController()->jumpToPage(2);
        quietPeriod(300); // going back saves nothing
        QCOMPARE(saved.count(), 1);
        QCOMPARE(reader->lastPageSeen(), std::optional<int>(5));
    }

    // Leaving the reader must not lose progress that is still waiting for its delay.
    void closeFlushesThePendingSave() {
        auto reader = make();
        open(*reader);
        // With a delay of a minute the timer cannot fire during the test, so the write of page 6
        // can come from `onClose()` alone.
        reader->progressSaver().setDelay(60000);
        reader->pdfViewerController()->jumpToPage(6);
        QVERIFY(reader->progressSaver().isPending());
        // The row still holds page 1 from the opening, which proves that the jump itself wrote
        // nothing.
        QCOMPARE(row()->lastPageSeen, 1);
        reader->onClose();
        QCOMPARE(row()->lastPageSeen, 6);
        QCOMPARE(f.shelfReloads, 1);
    }

    // The book of the first two rows has 30 pages in its file and 20 in its record. Reaching page
    // 20 must leave it unfinished and page 30 must finish it; judged by the record, page 20 would
    // already count as the end.
    void finishedStatus_data() {
        QTest::addColumn<int>("documentPages");
        QTest::addColumn<int>("recordPages");
        QTest::addColumn<int>("reach");
        QTest::addColumn<QString>("status");
        // The document's own count decides, not the record's.
        QTest::newRow("record's last page of a longer document")
            << 30 << 20 << 20 << "Belum Selesai";
        QTest::newRow("document's last page") << 30 << 20 << 30 << "Selesai Dibaca";
        QTest::newRow("short of the end") << 12 << 12 << 11 << "Belum Selesai";
    }
    void finishedStatus() {
        QFETCH(int, documentPages);
        QFETCH(int, recordPages);
        QFETCH(int, reach);
        QFETCH(QString, status);
        shapeBook(documentPages, recordPages);
        auto reader = make();
        open(*reader);
        QCOMPARE(reader->documentPageCount(), documentPages);
        // The spy is set up before the jump so that the signal can't be missed.
        QSignalSpy saved(reader.get(), &ReaderControllerBase::progressSaved);
        reader->pdfViewerController()->jumpToPage(reach);
        QVERIFY(saved.wait(2000));
        QCOMPARE(row()->lastPageSeen, reach);
        QCOMPARE(row()->status, status);
        QCOMPARE(f.collectionRefreshes, 2); // after the record and after the save
    }

    // Fourteen pages put the end of the document past the sample's limit of ten, so the jump to 12
    // is stopped by the limit and not by the file running out.
    void sampleStopsAtTenAndWritesNothing() {
        shapeBook(14, 14);
        auto reader = make("sample");
        open(*reader);
        QVERIFY(reader->isSample());
        // The count is still the document's own 14; the limit holds for moving, not for the
        // reported length.
        QCOMPARE(reader->documentPageCount(), 14);
        reader->pdfViewerController()->jumpToPage(12);
        QCOMPARE(reader->pdfViewerController()->currentPage(), 10);
        QCOMPARE(reader->currentPage(), 10);
        quietPeriod(300); // past the save delay: nothing written
        // Not even the row that a full read creates on opening may exist here.
        QVERIFY(!row());
        // Stars stay with the book in a sample too.
        waitTask(reader->toggleStar());
        QCOMPARE(reader->starredPages(), std::optional<QList<int>>(QList<int>{10}));
        // The sample comes from its own route, and is asked for once.
        QCOMPARE(fake.service().count("GET", "/buku/buku-1/sample"), 1);
    }

    // The highest page allowed is the document's last, and in a sample no more than 10: a sample
    // of 6 turns 8 into 6, a sample of 40 turns 25 into 10. Text that isn't all digits becomes
    // empty rather than being cut to its digits, so "12a" does not give 12.
    void pageInputLimit_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sample of 6, typed 8") << "sample" << 6 << "8"
                                              << "6";
        QTest::newRow("sample of 6, typed 4") << "sample" << 6 << "4"
                                              << "4";
        QTest::newRow("sample of 40, typed 25") << "sample" << 40 << "25"
                                                << "10";
        QTest::newRow("read of 120, typed 500") << "read" << 120 << "500"
                                                << "120";
        QTest::newRow("letters empty the field") << "read" << 120 << "12a"
                                                 << "";
        QTest::newRow("empty stays empty") << "read" << 120 << ""
                                           << "";
        // Too many digits for a number type is still a page past the end.
        QTest::newRow("huge number") << "read" << 120 << "99999999999999999999"
                                     << "120";
    }
    void pageInputLimit() {
        QFETCH(QString, type);
        QFETCH(int, pages);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        shapeBook(pages, pages);
        auto reader = make(type);
        open(*reader);
        QCOMPARE(reader->limitPageText(typed), shown);
    }

    // An empty field is refused and the page stays. "0" is accepted and leads to page 1, the
    // lowest there is, and "9" moves the reader and the viewer together and counts as progress.
    void typedPageSubmits() {
        auto reader = make();
        open(*reader);
        reader->setPageInputText("");
        QVERIFY(!reader->submitTypedPage());
        reader->setPageInputText("0");
        QVERIFY(reader->submitTypedPage());
        QCOMPARE(reader->currentPage(), 1);
        reader->setPageInputText("9");
        QVERIFY(reader->submitTypedPage());
        QCOMPARE(reader->currentPage(), 9);
        QCOMPARE(reader->pdfViewerController()->currentPage(), 9);
        QCOMPARE(reader->lastPageSeen(), std::optional<int>(9));
    }

    // With neither a connection nor a stored copy the reader shows the message in place of a book.
    // `isOffline()` stays false, since it tells that a book was opened from the device, not that
    // the connection failed.
    void offlineWithoutStoredCopy() {
        noConnectionTo("/buku/buku-1");
        auto reader = make();
        open(*reader);
        QCOMPARE(reader->errorMessage(), belumTersimpan);
        QVERIFY(!reader->hasBook());
        QVERIFY(!reader->isOffline());
    }

    void offlineWithRowButNoCopy_data() {
        QTest::addColumn<bool>("readableRow");
        QTest::newRow("a row") << true;
        // A row without its expiry cannot be read back; it opens nothing either.
        QTest::newRow("an unreadable row") << false;
    }
    // A row alone is not enough to open a book offline. The row is inserted by hand and nothing is
    // ever downloaded, so there is progress on record but no file behind it.
    void offlineWithRowButNoCopy() {
        QFETCH(bool, readableRow);
        const wire::WireDateTime expiry =
            readableRow ? wire::WireDateTime::fromQDateTime(f.clock->now().addDays(7))
                        : wire::WireDateTime();
        waitTask(insertBukuSQLite(ModelBukuSql{kBook,
                                               kMember,
                                               3,
                                               12,
                                               expiry,
                                               "Belum Selesai",
                                               {},
                                               {},
                                               "Laut Bercerita",
                                               "Rina Sari",
                                               ""},
                                  *f.db));
        // Makes sure the row really is in the state that the data row names; otherwise the
        // unreadable case could pass as an ordinary one.
        if (readableRow)
            QVERIFY(row());
        else
            QVERIFY_THROWS_EXCEPTION(SqlRowError, row());
        noConnectionTo("/buku/buku-1");
        auto reader = make();
        open(*reader);
        QCOMPARE(reader->errorMessage(), belumTersimpan);
    }

    // The first, online opening leaves both the file and the row on the device; the second has to
    // get title, page count and page from these.
    void offlineWithStoredCopyOpensFromTheRow() {
        {
            auto online = make();
            open(*online);
        }
        waitTask(updateBukuSQLite(kBook, kMember, {{"last_page_seen", 3}}, *f.db));
        noConnectionTo("/buku/buku-1");
        // The online opening has already refreshed the collection, so the count goes back to zero
        // and the check at the end covers the offline reader alone.
        f.collectionRefreshes = 0;
        auto reader = make();
        open(*reader);
        QVERIFY(reader->isOffline());
        QVERIFY(reader->errorMessage().isEmpty());
        QCOMPARE(reader->bookTitle(), QStringLiteral("Laut Bercerita"));
        QCOMPARE(reader->documentPageCount(), 12);
        QCOMPARE(reader->currentPage(), 3);
        // Progress is still saved, but the collection is not refreshed.
        QSignalSpy saved(reader.get(), &ReaderControllerBase::progressSaved);
        reader->pdfViewerController()->jumpToPage(5);
        QVERIFY(saved.wait(2000));
        quietPeriod(50); // no collection refresh follows
        QCOMPARE(row()->lastPageSeen, 5);
        QCOMPARE(f.collectionRefreshes, 0);
    }

    // Here the service can be reached but no longer has the book. That is no offline case: the
    // failure is shown as a passing notice, and the error message, which the offline cases fill,
    // stays empty.
    void otherFailuresToastAndKeepWaiting() {
        auto reader = make();
        catalogue().books.removeIf([](const fake_catalogue::Book& b) { return b.id == kBook; });
        open(*reader);
        QCOMPARE(f.failures, QStringList{"Terjadi kesalahan"});
        QVERIFY(!reader->hasBook());
        QVERIFY(reader->errorMessage().isEmpty());
    }

    // The download itself succeeds, so the reader has its bytes; it is the viewer that fails on
    // them.
    void damagedFileShowsTheViewerFailure() {
        catalogue().pdfCache[catalogue().bookById(kBook)->assetBukuId()] = "not a pdf at all";
        auto reader = make();
        open(*reader);
        QVERIFY(reader->hasBytes());
        QCOMPARE(reader->pdfViewerController()->status(), PdfViewerController::Failed);
        QVERIFY(!reader->pdfViewerController()->errorText().isEmpty());
        // With no document there is no page 5 to go to, so the reader must stay on page 1.
        reader->pdfViewerController()->jumpToPage(5);
        QCOMPARE(reader->currentPage(), 1);
    }

    // What came as the book was kept whole but is no readable book: it goes, and the next opening
    // downloads it again instead of showing the same damage for good.
    void damagedStoredBookIsDownloadedAgain_data() {
        // `served` is used when `cutAt` is 0. Otherwise the real file's first `cutAt` bytes are
        // served, here 200, and `served` stays empty.
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("cutAt"); // the served book is the real one cut here, when not 0
        QTest::newRow("a page in its place")
            << QByteArray("<!DOCTYPE html><html><body>Sedang pemeliharaan</body></html>") << 0;
        QTest::newRow("cut short, reported complete") << QByteArray() << 200;
    }

    void damagedStoredBookIsDownloadedAgain() {
        QFETCH(QByteArray, served);
        QFETCH(int, cutAt);
        const QString asset = catalogue().bookById(kBook)->assetBukuId();
        // A copy and not a reference: the cache entry is overwritten on the next line, and the
        // whole file is needed again for the second opening.
        const QByteArray whole = catalogue().pdfCache[asset];
        catalogue().pdfCache[asset] = cutAt > 0 ? whole.left(cutAt) : served;
        {
            auto reader = make();
            open(*reader);
            QCOMPARE(reader->pdfViewerController()->status(), PdfViewerController::Failed);
            // The stored copy is removed some time after the viewer has failed, so this polls, and
            // does so while the reader is still alive.
            QTRY_VERIFY(!waitTask(f.books->isAvailableOffline(kBook)));
        }
        // The service is mended before the second opening. A reader that still used the damaged
        // copy would fail again in spite of this, so `Ready` and 12 pages show that the file was
        // fetched anew.
        catalogue().pdfCache[asset] = whole;
        auto reader = make();
        open(*reader);
        QCOMPARE(reader->pdfViewerController()->status(), PdfViewerController::Ready);
        QCOMPARE(reader->documentPageCount(), 12);
        QVERIFY(waitTask(f.books->isAvailableOffline(kBook)));
    }

    // Page 7 is starred before page 2, yet the list reads {2, 7}: it is kept in page order, not in
    // the order of starring. A second toggle on page 2 takes its star away and leaves {7}.
    void starsToggleOnTheCurrentPage() {
        auto reader = make();
        open(*reader);
        // After opening, the list is present but empty, which differs from an optional without a
        // value.
        QCOMPARE(reader->starredPages(), std::optional<QList<int>>(QList<int>{}));
        reader->pdfViewerController()->jumpToPage(7);
        waitTask(reader->toggleStar());
        reader->pdfViewerController()->jumpToPage(2);
        waitTask(reader->toggleStar());
        QCOMPARE(reader->starredPages(), std::optional<QList<int>>(QList<int>{2, 7}));
        QVERIFY(reader->isCurrentStarred());
        waitTask(reader->toggleStar());
        QCOMPARE(reader->starredPages(), std::optional<QList<int>>(QList<int>{7}));
        QVERIFY(!reader->isCurrentStarred());
    }

    // Every row starts on page 4, so a turn shows as 5 or 3 and anything else stays at 4. `action`
    // is "escape", "openSearch", or a prefix with its value: "tap:" with -1, 0 or 1 for the left,
    // middle and right zone, "word:" with a word from the search bar.
    void viewFlags_data() {
        QTest::addColumn<QString>("start"); // "", "immersive", "search"
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("immersive");
        QTest::addColumn<bool>("searchOpen");
        QTest::addColumn<int>("page");
        QTest::newRow("right zone with bars only hides them") << ""
                                                              << "tap:1" << true << false << 4;
        QTest::newRow("right zone immersive turns") << "immersive"
                                                    << "tap:1" << true << false << 5;
        QTest::newRow("left zone immersive turns back") << "immersive"
                                                        << "tap:-1" << true << false << 3;
        QTest::newRow("middle toggles") << "immersive"
                                        << "tap:0" << false << false << 4;
        QTest::newRow("middle does nothing while searching") << "search"
                                                             << "tap:0" << true << true << 4;
        QTest::newRow("escape closes the search") << "search"
                                                  << "escape" << false << false << 4;
        QTest::newRow("escape leaves immersive") << "immersive"
                                                 << "escape" << false << false << 4;
        QTest::newRow("escape with bars does nothing") << ""
                                                       << "escape" << false << false << 4;
        QTest::newRow("open search") << ""
                                     << "openSearch" << true << true << 4;
        QTest::newRow("cancel search word") << "search"
                                            << "word:Cancel Search" << false << false << 4;
    }
    void viewFlags() {
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(bool, immersive);
        QFETCH(bool, searchOpen);
        QFETCH(int, page);
        auto reader = make();
        open(*reader);
        reader->pdfViewerController()->jumpToPage(4);
        if (start == "immersive")
            reader->setMode(ReaderMode::Immersive);
        // The notice is raised as well, so that the rows which close the search can show that
        // closing takes it down.
        if (start == "search") {
            reader->openSearch();
            reader->setSearchNotFound(true);
        }
        // `mid(4)` cuts off "tap:" and `mid(5)` cuts off "word:", so "tap:-1" becomes -1. An
        // action that matches none of the names above ends up in the last branch and loses its
        // first five characters.
        if (action.startsWith("tap:"))
            reader->tapZone(action.mid(4).toInt());
        else if (action == "escape")
            reader->escape();
        else if (action == "openSearch")
            reader->openSearch();
        else
            reader->onSearchAction(action.mid(5));
        QCOMPARE(reader->isImmersive(), immersive);
        QCOMPARE(reader->isSearchOpen(), searchOpen);
        QCOMPARE(reader->currentPage(), page);
        if (!searchOpen)
            QVERIFY(!reader->isSearchNotFound());
    }

    // "noResultFound" raises the notice. Moving to the next match leaves it up, while changed or
    // cleared text takes it down, as it spoke of the old text. It is raised again before "Clear
    // Text" so that this word is tested by itself.
    void searchWordsSetTheNotice() {
        auto reader = make();
        open(*reader);
        reader->onSearchAction("noResultFound");
        QVERIFY(reader->isSearchNotFound());
        reader->onSearchAction("Next Instance");
        QVERIFY(reader->isSearchNotFound());
        reader->onSearchAction("onChanged");
        QVERIFY(!reader->isSearchNotFound());
        reader->onSearchAction("noResultFound");
        reader->onSearchAction("Clear Text");
        QVERIFY(!reader->isSearchNotFound());
    }

    // One decimal is shown even for whole values, so 80 reads "80.0".
    void reviewPercentText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("half") << 45.5 << "45.5";
        QTest::newRow("whole") << 80.0 << "80.0";
        QTest::newRow("shortest") << 0.1 << "0.1";
        QTest::newRow("hundred") << 100.0 << "100.0";
    }
    void reviewPercentText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ReviewState::percentText(value), text);
    }

    // The bound is exclusive: 8 pages make exactly 80 % and are refused, 9 make 90 % and are
    // enough.
    void reviewNeedsMoreThanEighty_data() {
        QTest::addColumn<int>("pagesRead"); // of fake_reading_points::kPages
        QTest::addColumn<bool>("eligible");
        QTest::newRow("80 % exactly is not enough") << 8 << false;
        QTest::newRow("90 %") << 9 << true;
        QTest::newRow("nothing read") << 0 << false;
    }
    void reviewNeedsMoreThanEighty() {
        QFETCH(int, pagesRead);
        QFETCH(bool, eligible);
        auto& points = fake.service().state<fake_reading_points::FakeReadingPointsState>();
        QList<int> pages;
        // Pages count from 1, and with `pagesRead` at 0 the list stays empty, which must give a
        // refusal and not an error.
        for (int i = 1; i <= pagesRead; ++i)
            pages << i;
        points.pagesRead[{kMember, kBook}] = pages;
        points.reviews[{kMember, kBook}] = "Bagus sekali";
        ReviewState state;
        QSignalSpy loaded(&state, &ReviewState::reviewLoaded);
        waitTask(state.load(kBook));
        // The saved review is handed over in every row, whether or not the reader may write one.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.constFirst().constFirst().toString(), QStringLiteral("Bagus sekali"));
        QVERIFY(!state.isChecking());
        QCOMPARE(state.isEligible(), eligible);
        // Checked for the row at the bound, where the text has to show the percentage that just
        // falls short.
        if (pagesRead == 8)
            QVERIFY(state.notYetText().endsWith("(80.0%)."));
    }

    // Each opening starts checking with no verdict; the answers of an earlier opening that come
    // late change neither the text nor the verdict.
    void reviewReopenedStartsAfresh() {
        // The first load ends with a positive verdict, so that there is something the next opening
        // must clear: 9 pages read, hence eligible.
        auto& points = fake.service().state<fake_reading_points::FakeReadingPointsState>();
        points.pagesRead[{kMember, kBook}] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        points.reviews[{kMember, kBook}] = "Bagus sekali";
        ReviewState state;
        waitTask(state.load(kBook));
        QVERIFY(state.isEligible());

        // Holds the answers back for half a second, which leaves time to start another load before
        // they arrive.
        fake.service().faults().delayMs = 500;
        // Started but not waited for. The checks below follow directly, so `load` has to clear the
        // old verdict and percentage before it first gives up control.
        auto earlier = state.load(kBook);
        QVERIFY(state.isChecking());
        QVERIFY(!state.isEligible());
        QCOMPARE(state.readPercentage(), 0.0);
        // The first load made one request for the review, so a count of 2 means the held-back load
        // has reached the service. Changing the delay and the data any sooner could affect its
        // request.
        QTRY_COMPARE(fake.service().count("GET", "/poin-membaca/resensi/" + kBook), 2);

        fake.service().faults().delayMs = 0;
        points.reviews[{kMember, kBook}] = "Ditulis ulang";
        points.pagesRead[{kMember, kBook}] = {1, 2};
        // Created after both earlier loads were started, so it counts just the signals that come
        // from here on.
        QSignalSpy loaded(&state, &ReviewState::reviewLoaded);
        waitTask(state.load(kBook));
        // The overtaken load is run to its end before anything is checked; a late answer that
        // still got through would show as a second signal or a changed verdict.
        waitTask(std::move(earlier));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.constFirst().constFirst().toString(), QStringLiteral("Ditulis ulang"));
        QVERIFY(!state.isChecking());
        QVERIFY(!state.isEligible());
        // Two pages read give 20 %, the figure of the newest opening, not the 90 % of the first.
        QCOMPARE(state.readPercentage(), 20.0);
    }
};

// The generated moc file has to be included below because the `Q_OBJECT` class is defined in this
// source file and not in a header.
QTEST_MAIN(TstReadController)
#include "tst_read_controller.moc"

// The offline reader and the offline list: resume, the debounced save against the row's page
// count, stars, the failures of the stored copy (a keychain that cannot be read keeps it), the
// list's filter, search and expiry band.

#include "../../shared/reader/reader_fixture.h"

using namespace velmora;
using namespace reader_fixture;

namespace {

// Builds a row with fixed loan details that expires three days from the real current time. A test
// varies only what the list filters on: a null path makes a row without a book file, and another
// member id makes a row that belongs to someone else.
ModelBukuSql bookRow(const QString& id, const QString& title, std::optional<QString> path,
                     const QString& member = kMember) {
    return ModelBukuSql{id,
                        member,
                        1,
                        10,
                        wire::WireDateTime::fromQDateTime(QDateTime::currentDateTime().addDays(3)),
                        "Belum Dibaca",
                        {},
                        std::move(path),
                        title,
                        "Penulis",
                        "PINJAM"};
}

// Keeps the order of the list, so a comparison with the result checks the sorting as well as the
// filter.
QStringList titles(const OfflinePageController& list) {
    QStringList out;
    for (const ModelBukuSql& row : list.buku())
        out << row.judul;
    return out;
}

} // namespace

// The tests share one fixture, f, which is reset before each of them. Reader tests store a book
// through the online path, alter its database row and then open an offline reader on it. List
// tests insert rows directly and call onInit. Database writes go through waitTask, so a row is in
// place before anything reads it.
class TstOfflineReadController : public QObject {
    Q_OBJECT
    ReaderFixture f;

    // The row is changed after the book is stored and before the reader opens, because the reader
    // takes its resume page and its total from the row at opening. rowTotal may differ from the 60
    // pages of the document, which lets a test tell which of the two counts was used.
    std::unique_ptr<ReaderControllerBase> openAt(int lastPage, int rowTotal) {
        f.storeOnline();
        waitTask(updateBukuSQLite(
            kBook, kMember, {{"last_page_seen", lastPage}, {"total_pages", rowTotal}}, *f.db));
        auto reader = f.make("offline");
        ReaderFixture::open(*reader);
        return reader;
    }

private Q_SLOTS:
    void init() {
        f.reset();
        f.shapeBook(60, 60);
    }

    void resumeThenCloseWithinTheDelay_data() {
        QTest::addColumn<int>("rowTotal");
        QTest::addColumn<QString>("status");
        QTest::newRow("short of the row's count") << 60 << "Belum Selesai";
        QTest::newRow("the row's last page") << 40 << "Selesai Dibaca";
    }
    // The status is judged against the row's total and not the document's 60 pages: closing on
    // page 40 gives "Belum Selesai" with a total of 60, but "Selesai Dibaca" with a total of 40.
    void resumeThenCloseWithinTheDelay() {
        QFETCH(int, rowTotal);
        QFETCH(QString, status);
        auto reader = openAt(37, rowTotal);
        QCOMPARE(reader->currentPage(), 37);
        QCOMPARE(reader->pdfViewerController()->currentPage(), 37);
        QCOMPARE(reader->headerTitle(), QStringLiteral("Laut Bercerita"));
        QCOMPARE(reader->headerPages(), QString::number(rowTotal) + " halaman");
        QVERIFY(!reader->progressSaver().isPending()); // the resume is no progress
        // A minute is far longer than the test runs, so the timer cannot fire and the save seen
        // after onClose can only be the flush made by closing.
        reader->progressSaver().setDelay(60000);
        for (int page : {38, 39, 40})
            reader->pdfViewerController()->jumpToPage(page);
        // Three page turns have happened, yet the row still holds the resume page, since the save
        // is waiting for its delay.
        QCOMPARE(f.row()->lastPageSeen, 37);
        reader->onClose();
        QCOMPARE(f.row()->lastPageSeen, 40);
        QCOMPARE(f.row()->status, status);
        // The list shows it once back.
        QTRY_COMPARE(f.list->buku().size(), 1);
        // Polled, because the list is read again asynchronously after the reader closes.
        QTRY_COMPARE(f.list->buku().constFirst().lastPageSeen, 40);
        QCOMPARE(f.fake.service().count("POST", "/laporan-literasi/durasi-membaca"), 0);
    }

    void storedPageOutOfRange_data() {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("resumedAt");
        QTest::newRow("the largest 64-bit value: the last page")
            << qint64(9223372036854775807LL) << 60;
        // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1 and the reader would resume on
        // the first page, so the value has to be clamped to the page count before it is narrowed.
        QTest::newRow("just past 32 bits: the last page") << qint64(4294967297LL) << 60;
        QTest::newRow("negative: the first page") << qint64(-5) << 1;
    }
    void storedPageOutOfRange() {
        QFETCH(qint64, stored);
        QFETCH(int, resumedAt);
        f.storeOnline();
        waitTask(updateBukuSQLite(kBook, kMember, {{"last_page_seen", stored}}, *f.db));
        auto reader = f.make("offline");
        ReaderFixture::open(*reader);
        QTRY_COMPARE(reader->pdfViewerController()->currentPage(), resumedAt);
        QCOMPARE(reader->currentPage(), resumedAt);
        QVERIFY(reader->lastPageSeenOrOne() >= 1);
    }

    // Progress only moves forward. Going from page 40 back to 12 leaves nothing pending, and
    // returning to 40 merely equals the stored page, so closing has nothing to flush.
    void pagingBackSavesNothing() {
        auto reader = openAt(40, 60);
        QSignalSpy saved(reader.get(), &ReaderControllerBase::progressSaved);
        reader->pdfViewerController()->jumpToPage(12);
        QCOMPARE(reader->currentPage(), 12);
        QVERIFY(!reader->progressSaver().isPending());
        reader->goToLastPageSeen();
        QCOMPARE(reader->pdfViewerController()->currentPage(), 40);
        reader->onClose();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(f.row()->lastPageSeen, 40);
    }

    void starTwiceRemovesIt() {
        auto reader = openAt(5, 60);
        // The optional holds an empty list, not null: the stars have been read and there are none.
        QCOMPARE(reader->starredPages(), std::optional<QList<int>>(QList<int>{}));
        waitTask(reader->toggleStar());
        QCOMPARE(reader->starredPagesList(), QList<int>{5});
        QVERIFY(reader->isCurrentStarred());
        waitTask(reader->toggleStar());
        QCOMPARE(reader->starredPagesList(), QList<int>{});
    }

    // An id without a row is not an error. The reader keeps its placeholders and the message stays
    // empty.
    void noRowKeepsWaiting() {
        auto reader = f.make("offline", QStringLiteral("buku-x"));
        ReaderFixture::open(*reader);
        QVERIFY(!reader->hasBook());
        QVERIFY(!reader->hasBytes());
        QVERIFY(reader->errorMessage().isEmpty()); // "Buku sedang dimuat"
        QCOMPARE(reader->headerTitle(), QStringLiteral("-"));
        QCOMPARE(reader->headerAuthor(), QStringLiteral("-"));
        QCOMPARE(reader->headerPages(), QStringLiteral("- halaman"));
        QVERIFY(f.list->items()->property("loaded").toBool()); // the list was read again
    }

    void storedCopyFailures_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("copyKept");
        QTest::newRow("keychain cannot be read")
            << "keychain" << BookLoadException::storeUnavailable << true;
        QTest::newRow("no stored copy") << "no copy" << BookLoadException::notStored << false;
        // The opening is never awaited: a row that cannot be read still ends the waiting.
        QTest::newRow("unreadable row") << "row" << BookLoadException::cannotOpen << true;
    }
    void storedCopyFailures() {
        QFETCH(QString, cause);
        QFETCH(QString, message);
        QFETCH(bool, copyKept);
        f.storeOnline();
        // Taken before the failure is set up, because in the "row" case f.row() throws and the
        // path could no longer be read.
        const QString copy = f.row()->assetBukuPath.value();
        QVERIFY(QFile::exists(copy));
        if (cause == "keychain") {
            // A new process whose keychain cannot be reached (locked, no service).
            auto locked = std::make_shared<MemorySecureStore>();
            locked->setFailure(SecureStoreError::Kind::Unavailable);
            // Must come before f.make below, so that the reader is built on the books that use the
            // locked store.
            f.books = f.makeBooks(locked);
        } else if (cause == "no copy") {
            // Only the file goes. The row stays and still points to it.
            QVERIFY(QFile::remove(copy));
        } else {
            // Writes NULL into the expiry. The row still exists but cannot be converted, which the
            // next line confirms before the reader is tried.
            waitTask(updateBukuSQLite(kBook, kMember, {{"expired", QVariant()}}, *f.db));
            QVERIFY_THROWS_EXCEPTION(SqlRowError, f.row());
        }
        auto reader = f.make("offline");
        QSignalSpy error(reader.get(), &ReaderControllerBase::errorMessageChanged);
        ReaderFixture::open(*reader);
        QCOMPARE(reader->errorMessage(), message);
        QVERIFY(!reader->hasBytes());
        QVERIFY(!reader->isLoading());
        // In the "no copy" case the file is missing because the test removed it. In the other two
        // this checks that the reader does not delete a copy it merely failed to open.
        QCOMPARE(QFile::exists(copy), copyKept);
        // Stars still work.
        waitTask(reader->toggleStar());
        // With no document open the current page is still 1, so that is the page the star lands
        // on.
        QCOMPARE(reader->starredPagesList(), QList<int>{1});
    }

    // The list: the stored member's rows with a book file, in the database's order.
    void listKeepsStoredBooksOfTheMember() {
        for (const ModelBukuSql& row :
             {bookRow("b1", "Laut Bercerita", "/s/b1.vlb"), bookRow("b2", "Bumi", std::nullopt),
              bookRow("b3", "Senja", "/s/b3.vlb"), bookRow("b4", "Lain", "/s/b4.vlb", "u-other")})
            waitTask(insertBukuSQLite(row, *f.db));
        waitTask(f.list->onInit());
        QCOMPARE(titles(*f.list), (QStringList{"Laut Bercerita", "Senja"}));
        // The index counts the rows shown, not those stored: b3 was inserted third but is second
        // here, since b2 has no file.
        QCOMPARE(f.list->bookIdAt(1), QStringLiteral("b3"));
    }

    // A row the database holds but that cannot be read as a book is left out; the others show.
    void listSkipsAnUnreadableRow() {
        for (const ModelBukuSql& row :
             {bookRow("b1", "Laut Bercerita", "/s/b1.vlb"), bookRow("b3", "Senja", "/s/b3.vlb")})
            waitTask(insertBukuSQLite(row, *f.db));
        waitTask(updateBukuSQLite("b1", kMember, {{"expired", QVariant()}}, *f.db));
        waitTask(f.list->onInit());
        QVERIFY(f.list->items()->property("loaded").toBool());
        QCOMPARE(titles(*f.list), QStringList{"Senja"});
        // The skipped row leaves no gap, so b3 moves up to index 0.
        QCOMPARE(f.list->bookIdAt(0), QStringLiteral("b3"));
    }

    // The database does hold a row here, but without a book file it does not count, and the list
    // reports itself empty.
    void listEmpty() {
        waitTask(insertBukuSQLite(bookRow("b2", "Bumi", std::nullopt), *f.db));
        waitTask(f.list->onInit());
        QVERIFY(f.list->items()->property("empty").toBool());
    }

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("a word") << "Laut" << QStringList{"Laut Bercerita", "Senja Laut"};
        QTest::newRow("lower case does not match capitals") << "laut" << QStringList{};
        QTest::newRow("inside a title") << "erc" << QStringList{"Laut Bercerita"};
        QTest::newRow("empty lists all") << "" << QStringList{"Laut Bercerita", "Senja Laut"};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        waitTask(insertBukuSQLite(bookRow("b1", "Laut Bercerita", "/s/b1.vlb"), *f.db));
        waitTask(insertBukuSQLite(bookRow("b3", "Senja Laut", "/s/b3.vlb"), *f.db));
        waitTask(f.list->onInit());
        QSignalSpy loads(f.list->items(), SIGNAL(loadedChanged()));
        // Typed key by key: one search, after the last key.
        for (int i = 1; i <= text.size(); ++i)
            f.list->search(text.left(i));
        // For the empty text the loop above runs zero times, so this is its only call. For the
        // others it repeats the last text, which must not cause a second search.
        f.list->search(text);
        QVERIFY(f.list->searchPending());
        QCOMPARE(loads.count(), 0);
        QTRY_VERIFY(!f.list->searchPending());
        // "Laut" makes five calls to search, yet loaded changes only twice, off and on again. A
        // search for each key would raise more signals.
        QTRY_COMPARE(loads.count(), 2); // none while reading, then the rows
        QCOMPARE(titles(*f.list), found);
    }

    void closeButton() {
        waitTask(f.list->onInit());
        f.list->onSearch();
        QVERIFY(f.list->isSearchOpen());
        // Not waited for, so the close button is pressed while this search is still pending.
        f.list->search("Laut");
        f.list->closeSearchField(); // a text: cleared, listed again at once, still open
        QVERIFY(f.list->isSearchOpen());
        QCOMPARE(f.list->searchText(), QString());
        f.list->closeSearchField(); // empty: closes
        QVERIFY(!f.list->isSearchOpen());
    }

    // Both times are fixed and passed in, so the results do not depend on the clock or on the day
    // the test runs.
    void expiryBand_data() {
        QTest::addColumn<QDateTime>("expiry");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("today");
        QTest::addColumn<QString>("left");
        const QDate day(2026, 12, 16);
        QTest::newRow("20 minutes left")
            << QDateTime(day, QTime(15, 10)) << QDateTime(day, QTime(14, 50)) << true << "0j 20m";
        // The difference is minus 20 minutes, which is shown as zero and not as a negative time.
        // The band stays for the rest of the day.
        QTest::newRow("passed today")
            << QDateTime(day, QTime(15, 10)) << QDateTime(day, QTime(15, 30)) << true << "0j 0m";
        // The gap is 3 hours, 5 minutes and 30 seconds. The seconds are dropped, not rounded up.
        QTest::newRow("hours and minutes")
            << QDateTime(day, QTime(18, 5, 30)) << QDateTime(day, QTime(15, 0)) << true << "3j 5m";
        // The band follows the calendar date, not a limit of 24 hours: only 18 hours remain, but
        // the expiry falls on the next day. The time left is worked out all the same.
        QTest::newRow("tomorrow has no band") << QDateTime(day.addDays(1), QTime(9, 0))
                                              << QDateTime(day, QTime(15, 0)) << false << "18j 0m";
    }
    void expiryBand() {
        QFETCH(QDateTime, expiry);
        QFETCH(QDateTime, now);
        QFETCH(bool, today);
        QFETCH(QString, left);
        ModelBukuSql row = bookRow("b1", "Laut", "/s/b1.vlb");
        row.expired = wire::WireDateTime::fromQDateTime(expiry);
        const OfflineBookRow card = OfflineBookRow::fromSql(row, now);
        QCOMPARE(card.expiresToday, std::optional<bool>(today));
        QCOMPARE(card.timeLeft, std::optional<QString>(left));
    }
};

QTEST_MAIN(TstOfflineReadController)
#include "tst_offline_read_controller.moc"

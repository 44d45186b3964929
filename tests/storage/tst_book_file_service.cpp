/*
 * Checks how BookFileService downloads, seals, stores and reads back books, with a scripted
 * downloader instead of a network and a fake key provider. A test fills m_answers, calls the
 * service through waitTask, and then compares the returned bytes, the recorded requests and
 * progress, and the names left in the books folder. A request goes from the service to download(),
 * which looks up the answer and hands back an answerStream coroutine that yields the body in
 * pieces. init() builds a new folder, store and service before each test, so tests don't depend on
 * one another.
 */
#include "storage/book_file_service.h"
#include "storage/storage_errors.h"

#include "../support/fake_key_provider.h"
#include "../support/test_streams.h"
#include "wait_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// How the fake downloader answers one address.
struct Answer {
    QByteArray body;
    // Used as a divisor, so it must not be 0. It sets the piece size, not the exact count: a
    // remainder adds one more piece.
    int pieces = 4;
    qint64 total = -2;     // -2: the body's length
    // Compared only where a piece starts, so whole pieces are sent until one would start at or
    // after this offset.
    qsizetype dropAt = -1; // stop with an error after this many bytes
    bool failed = false;   // an error answer without a body
    bool throws = false;   // the downloader itself fails
};

// The arguments are taken by value because the coroutine keeps running after its caller has
// returned; its frame has to own the body and the callback.
PieceStream answerStream(Answer answer, DownloadProgress progress) {
    const qint64 total = answer.total == -2 ? answer.body.size() : answer.total;
    // At least 1, or a body shorter than the number of pieces would give a step of 0 and the loop
    // would never end. 1000 bytes in 4 pieces gives steps of 250.
    const qsizetype step = std::max<qsizetype>(1, answer.body.size() / answer.pieces);
    qint64 received = 0;
    for (qsizetype at = 0; at < answer.body.size(); at += step) {
        // With 3145728 bytes in 12 pieces of 262144 and dropAt 1600000, the piece at 1572864 still
        // goes out and the error comes at 1835008, after seven pieces.
        if (answer.dropAt >= 0 && at >= answer.dropAt) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            throw std::runtime_error("connection reset by peer");
        }
        QByteArray piece = answer.body.mid(at, step);
        received += piece.size();
        // Progress is reported before the piece is handed over, so the last call comes while the
        // consumer still has to take the final piece.
        progress(received, total);
        co_yield std::move(piece);
    }
}

// The file is closed when the helper returns, so the bytes are on disk before the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs the action and returns the message of a BookLoadException, ready for QCOMPARE. The marker
// text at the end makes an action that wrongly succeeds show up as a mismatch. Exceptions of other
// types pass through and fail the test.
QString loadFailure(const std::function<void()>& action) {
    try {
        action();
    } catch (const BookLoadException& e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

// Takes every free file descriptor for its lifetime (a lowered limit, the holes below it filled),
// so the next open() fails with EMFILE as in a process that leaks descriptors.
class DescriptorsExhausted {
public:
    DescriptorsExhausted() {
        if (getrlimit(RLIMIT_NOFILE, &m_old) != 0)
            return;
        int highest = 0;
        for (const QString& name :
             QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
            highest = std::max(highest, name.toInt());
        // Only the soft limit is changed. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        rlimit low = m_old;
        // The limit is one above the highest number allowed. With 9 as the highest open descriptor
        // it becomes 11, so 10 is the last one that can be opened and the loop below ends quickly.
        low.rlim_cur = rlim_t(highest) + 2;
        if (setrlimit(RLIMIT_NOFILE, &low) != 0)
            return;
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                break;
            m_fds.append(fd);
        }
        // errno still comes from the open() that ended the loop. Another error would mean that
        // descriptors did not run out, and the object stays inactive.
        m_active = errno == EMFILE;
    }
    ~DescriptorsExhausted() {
        for (const int fd : std::as_const(m_fds))
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &m_old);
    }
    // False also when the limit could not be read or lowered. A test has to check this first, or
    // it would pass judgement on a situation that was never set up.
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    QList<int> m_fds;
    bool m_active = false;
};

} // namespace

// Declared before the first test table uses it (a Release build needs it there).
Q_DECLARE_METATYPE(Answer)

class TstBookFileService : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_dir, m_temp;
    // Shared with the store, so a test can switch "failing" on and off between two calls to the
    // same service.
    std::shared_ptr<FakeKeyProvider> m_keys;
    std::unique_ptr<BookFileService> m_service;
    QHash<QString, Answer> m_answers; // by the last path segments of the address
    // Holds the key of each download call, failed ones included. An unchanged list proves that a
    // book came from the store.
    QStringList m_requests;
    QList<double> m_progress;

    // Plays the downloader. It reports refusal through the response and outright failure by
    // throwing, while a dropped connection appears only later, when the service reads the stream.
    QCoro::Task<APIResponse<std::shared_ptr<PieceStream>>> download(QString address,
                                                                    DownloadProgress progress) {
        // Keeps the last two segments: an address ending in "/asset/a1" gives "asset/a1", whatever
        // comes before it.
        const QString key = address.section('/', -2);
        m_requests << key;
        // Suspends once, so the service really has to wait for its answer instead of getting it
        // within the call.
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        // An address without an entry gets the failed answer, a 404, so a test must register what
        // it expects to be downloaded.
        const Answer answer = m_answers.value(key, Answer{{}, 1, -1, -1, true, false});
        if (answer.throws)
            throw std::runtime_error("no client");
        if (answer.failed)
            co_return APIResponse<std::shared_ptr<PieceStream>>{std::nullopt, 404, wire::Json()};
        co_return APIResponse<std::shared_ptr<PieceStream>>{
            std::make_shared<PieceStream>(answerStream(answer, std::move(progress))), 200,
            std::nullopt};
    }

    // Appends to m_progress and never clears it, so a test that makes several calls clears the
    // list itself.
    BookProgress recorder() {
        return [this](double f) { m_progress << f; };
    }
    // Hidden files are included so that a leftover cannot escape the check, and sorting by name
    // makes the list comparable. A folder that is missing, or is a plain file, gives an empty
    // list.
    QStringList files() const {
        return QDir(m_dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. Replacing
    // m_root deletes the previous folder with its contents.
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        m_dir = m_root->path() + "/books";
        m_temp = m_root->path() + "/tmp";
        QDir().mkpath(m_dir);
        QDir().mkpath(m_temp);
        m_keys = std::make_shared<FakeKeyProvider>();
        // Copies for the lambdas below, which hold their own paths instead of reading the test's
        // members.
        const QString dir = m_dir, temp = m_temp;
        auto store = std::make_shared<EncryptedBookStore>(
            m_keys, [dir]() -> QCoro::Task<QString> { co_return dir; });
        m_service = std::make_unique<BookFileService>(
            store,
            [this](QString address, DownloadProgress progress) {
                return download(std::move(address), std::move(progress));
            },
            [temp]() -> QCoro::Task<QString> { co_return temp; });
        m_answers.clear();
        m_requests.clear();
        m_progress.clear();
    }

    void onlineBookIsSealedReadBackAndThenServedFromTheStore() {
        // Two full chunks of 1048576 bytes and a short one of 999, so both the chunk borders and
        // an incomplete last chunk are covered.
        const QByteArray book = testBook(2 * 1048576 + 999);
        m_answers["asset/a1"] = Answer{book, 5};
        QCOMPARE(waitTask(m_service->openOnline("a1", "b1", recorder())), book);
        QCOMPARE(m_requests, QStringList{"asset/a1"});
        // Asking for 5 pieces gives 6: 2098151 / 5 is 419630, and five such steps leave one byte
        // for a sixth piece.
        QCOMPARE(m_progress.size(), 6);
        QCOMPARE(m_progress.last(), 1.0);
        QCOMPARE(files(), QStringList{"b1.vlb"});
        QVERIFY(waitTask(m_service->isAvailableOffline("b1")));

        m_progress.clear();
        QCOMPARE(waitTask(m_service->openOnline("a1", "b1", recorder())), book);
        QCOMPARE(waitTask(m_service->openOffline("b1")), book);
        QCOMPARE(m_requests.size(), 1); // a stored copy needs no request and reports no progress
        QVERIFY(m_progress.isEmpty());
    }

    void progress_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("known length") << qint64(1000) << QList<double>{0.25, 0.5, 0.75, 1.0};
        // Without a usable total no fraction can be worked out, so each piece reports 0 and even
        // the last one does not claim 1.0.
        QTest::newRow("unknown length") << qint64(-1) << QList<double>{0, 0, 0, 0};
        QTest::newRow("zero length") << qint64(0) << QList<double>{0, 0, 0, 0};
    }

    void progress() {
        QFETCH(qint64, total);
        QFETCH(QList<double>, expected);
        // The body is 1000 bytes in each row, and only the announced total differs. Four pieces of
        // 250 against a total of 1000 give 0.25, 0.5, 0.75 and 1.0.
        m_answers["asset/a1"] = Answer{testBook(1000), 4, total};
        waitTask(m_service->openOnline("a1", "b1", recorder()));
        QCOMPARE(m_progress, expected);
    }

    // Rows that supply a whole book can fail only through their other columns: the key, the id or
    // the folder. The expected message separates a failed download from an id or downloader that
    // cannot be used and from a device that cannot store.
    void onlineFailures_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("keyFails");
        QTest::addColumn<QString>("bookId");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("folderUnusable");
        const QByteArray book = testBook(3 * 1048576);
        const auto failed = BookLoadException::downloadFailed;
        QTest::newRow("error answer")
            << Answer{{}, 1, -1, -1, true} << false << "b1" << failed << false;
        QTest::newRow("connection drops mid-download")
            << Answer{book, 12, -2, 1600000} << false << "b1" << failed << false;
        QTest::newRow("no key to seal with") << Answer{book} << true << "b1" << failed << false;
        QTest::newRow("downloader fails outright")
            << Answer{{}, 1, -1, -1, false, true} << false << "b1" << BookLoadException::cannotOpen
            << false;
        QTest::newRow("id that is no file name")
            << Answer{book} << false << "../b1" << BookLoadException::cannotOpen << false;
        QTest::newRow("id that names the database")
            << Answer{book} << false << "velmora.db" << BookLoadException::cannotOpen << false;
        QTest::newRow("id that names its journal") << Answer{book} << false << "VELMORA.DB-journal"
                                                   << BookLoadException::cannotOpen << false;
        // The answer came whole; this device could not keep it. Not a connection problem.
        QTest::newRow("books folder cannot be made")
            << Answer{book} << false << "b1" << BookLoadException::storageFull << true;
    }

    // A failed download leaves nothing behind: no ".part", no final file.
    void onlineFailures() {
        QFETCH(Answer, answer);
        QFETCH(bool, keyFails);
        QFETCH(QString, bookId);
        QFETCH(QString, message);
        QFETCH(bool, folderUnusable);
        if (folderUnusable) { // a file where the folder should be (root ignores permissions)
            QVERIFY(QDir(m_dir).removeRecursively());
            writeFile(m_dir, "x");
        }
        m_answers["asset/a1"] = answer;
        m_keys->failing = keyFails;
        QCOMPARE(loadFailure([&] { waitTask(m_service->openOnline("a1", bookId, {})); }), message);
        // In the row with the unusable folder m_dir is a file, so this list is empty there too.
        QCOMPARE(files(), QStringList());
        // Looks one level up as well: the id "../b1" would put its file beside the books folder,
        // where files() does not see it.
        QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"books", "tmp"}));
    }

    void damagedCopyIsRemovedAndDownloadedAgain() {
        const QByteArray book = testBook(1048576 + 5000);
        m_answers["asset/a1"] = Answer{book};
        waitTask(m_service->openOnline("a1", "b1"));
        QFile sealed(m_dir + "/b1.vlb");
        // The last chunk takes 5000 bytes of book and 28 bytes that sealing adds. Cutting exactly
        // that much leaves a file that ends on a chunk border, so the loss has to be noticed
        // although the remaining chunk is intact.
        QVERIFY(sealed.resize(sealed.size() - 5000 - 28)); // last chunk cut off

        QCOMPARE(loadFailure([&] { waitTask(m_service->openOffline("b1")); }),
                 BookLoadException::notStored);
        // The failed offline read has already removed the copy, which is why the next online call
        // must send a second request.
        QCOMPARE(files(), QStringList());
        QCOMPARE(waitTask(m_service->openOnline("a1", "b1")), book);
        QCOMPARE(m_requests.size(), 2);
    }

    // A copy that cannot be opened for now (no key) is kept, and no download replaces it.
    void copyThatCannotBeOpenedNowIsKept() {
        m_answers["asset/a1"] = Answer{testBook(5000)};
        waitTask(m_service->openOnline("a1", "b1"));
        m_keys->failing = true;
        // Even with a working connection the service must report the store, not download: the
        // count of 1 below is the request that made the copy.
        QCOMPARE(loadFailure([&] { waitTask(m_service->openOnline("a1", "b1")); }),
                 BookLoadException::storeUnavailable);
        QCOMPARE(loadFailure([&] { waitTask(m_service->openOffline("b1")); }),
                 BookLoadException::storeUnavailable);
        QCOMPARE(files(), QStringList{"b1.vlb"});
        QCOMPARE(m_requests.size(), 1);
    }

    // Only a missing file, a short read or damage loses a copy; a failure that may pass (here: no
    // file descriptor left) keeps it and says the store cannot be opened now.
    void copyKeptWhenFileCannotBeOpenedForNow() {
        const QByteArray book = testBook(5000);
        m_answers["asset/a1"] = Answer{book};
        waitTask(m_service->openOnline("a1", "b1"));

        QString failure;
        {
            DescriptorsExhausted exhausted;
            QVERIFY(exhausted.active());
            // Only the message is kept here. The checks come after the block, when descriptors are
            // free again, because listing the folder needs one itself.
            failure = loadFailure([&] { waitTask(m_service->openOffline("b1")); });
        }
        QCOMPARE(failure, BookLoadException::storeUnavailable);
        QCOMPARE(files(), QStringList{"b1.vlb"});
        QCOMPARE(waitTask(m_service->openOffline("b1")), book);
    }

    // The ".part" of a save that a killed process left behind goes at start-up; copies stay.
    void staleUnfinishedSavesAreSwept() {
        m_answers["asset/a1"] = Answer{testBook(5000)};
        waitTask(m_service->openOnline("a1", "b1"));
        writeFile(m_dir + "/b2.vlb.part", "half a book");
        // Lies beside a finished copy with the same id, so the sweep must remove the unfinished
        // file without touching "b1.vlb".
        writeFile(m_dir + "/b1.vlb.part", "half a newer copy");
        waitTask(m_service->sweepLegacyFiles());
        QCOMPARE(files(), QStringList{"b1.vlb"});
    }

    // Offline, an id that would name a file outside the store is refused before the store looks:
    // the plain copy beside the store is neither served, sealed nor removed.
    void idsThatAreNotFileNamesOpenNothing_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("escapes the store") << "../b1";
        QTest::newRow("the store's parent") << "..";
        QTest::newRow("empty") << QString();
    }

    void idsThatAreNotFileNamesOpenNothing() {
        QFETCH(QString, id);
        // This is the file that "../b1" plus ".pdf" would reach from the books folder. The listing
        // taken next shows whether it was moved, sealed or removed.
        writeFile(m_root->path() + "/b1.pdf", "%PDF beside the store");
        const QStringList before =
            QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(loadFailure([&] { waitTask(m_service->openOffline(id)); }),
                 BookLoadException::cannotOpen);
        QVERIFY(!waitTask(m_service->isAvailableOffline(id)));
        QVERIFY(m_requests.isEmpty());
        QCOMPARE(files(), QStringList());
        QCOMPARE(
            QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
            before);
    }

    void offlineWithoutCopy() {
        QCOMPARE(loadFailure([&] { waitTask(m_service->openOffline("nothing")); }),
                 BookLoadException::notStored);
        QVERIFY(m_requests.isEmpty());
    }

    // A plain "<id>.pdf" counts as a copy only if its content looks like a PDF. Opening it seals
    // it and drops the plain file once a key is there; until then the plain file is served and
    // stays.
    void legacyPlainCopies() {
        const QByteArray pdf = testBook(4000);
        writeFile(m_dir + "/old.pdf", pdf);
        writeFile(m_dir + "/fake.pdf", "no pdf");
        QVERIFY(waitTask(m_service->isAvailableOffline("old")));
        QVERIFY(!waitTask(m_service->isAvailableOffline("fake")));
        QVERIFY(!waitTask(m_service->isAvailableOffline("none")));
        QVERIFY(!waitTask(m_service->isAvailableOffline("")));

        m_keys->failing = true; // cannot be sealed now: the plain copy is served
        QCOMPARE(waitTask(m_service->openOffline("old")), pdf);
        QVERIFY(files().contains("old.pdf"));
        m_keys->failing = false;
        QCOMPARE(waitTask(m_service->openOffline("old")), pdf);
        // "old.pdf" has become "old.vlb", while the file that is no PDF stays untouched.
        QCOMPARE(files(), QStringList({"fake.pdf", "old.vlb"}));
    }

    void sweepLegacyFilesNeverFails() {
        writeFile(m_dir + "/l1.pdf", testBook(100));
        m_keys->failing = true;
        // Must neither throw nor lose the file. The second sweep proves this, since it can make
        // "l1.vlb" only from a plain copy that survived.
        waitTask(m_service->sweepLegacyFiles());
        m_keys->failing = false;
        waitTask(m_service->sweepLegacyFiles());
        QCOMPARE(files(), QStringList{"l1.vlb"});
    }

    void sample() {
        const QByteArray sample = testBook(70000);
        // The key is "b1/sample" because download() keeps two segments of the address. 70000 bytes
        // in 7 pieces gives steps of 10000 and seven progress calls.
        m_answers["b1/sample"] = Answer{sample, 7};
        QCOMPARE(waitTask(m_service->openSample("b1", recorder())), sample);
        QCOMPARE(m_progress.size(), 7);
        QCOMPARE(files(), QStringList()); // a sample stays in memory

        // Pieces start at 0, 10000 and 20000 before the one at 30000 fails, so three pieces arrive
        // and must be thrown away.
        m_answers["b1/sample"] = Answer{sample, 7, -2, 30000};
        QCOMPARE(loadFailure([&] { waitTask(m_service->openSample("b1")); }),
                 BookLoadException::downloadFailed);
        QCOMPARE(loadFailure([&] { waitTask(m_service->openSample("b2")); }),
                 BookLoadException::downloadFailed);
    }

    void sweepViewerTempFiles() {
        const QString p = BookFileService::viewerTempPrefix;
        // With an empty prefix the names below would no longer tell viewer files from other hidden
        // PDFs.
        QVERIFY(!p.isEmpty());
        // The pattern is a dot, the prefix, any text or none, and ".pdf". The kept names each
        // break one part of it: no dot, other case, no prefix or a further ending.
        const QStringList doomed = {"." + p + "1234.pdf", "." + p + ".pdf"};
        const QStringList kept = {p + "1234.pdf", "." + p + "1234.PDF", ".other.pdf",
                                  "." + p + "1234.pdf.txt", "report.pdf"};
        for (const QString& name : doomed + kept)
            writeFile(m_temp + '/' + name, "%PDF");
        QDir().mkpath(m_temp + "/sub");
        writeFile(m_temp + "/sub/." + p + "1.pdf", "%PDF");
        // A folder whose name fits the pattern: only files may be removed.
        QDir().mkpath(m_temp + "/." + p + "dir.pdf");

        QCOMPARE(waitTask(m_service->sweepViewerTempFiles()), 2);
        QStringList left =
            QDir(m_temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QStringList expected = kept + QStringList{"sub", "." + p + "dir.pdf"};
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
        QVERIFY(QFile::exists(m_temp + "/sub/." + p + "1.pdf"));

        QDir(m_temp).removeRecursively();
        // A missing folder counts as nothing to sweep, not as an error.
        QCOMPARE(waitTask(m_service->sweepViewerTempFiles()), 0);
    }
};

// Needs no display, but does provide the application object and event loop that the timers in the
// coroutines depend on.
QTEST_GUILESS_MAIN(TstBookFileService)
#include "tst_book_file_service.moc"

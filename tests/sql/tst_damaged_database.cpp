// A local database SQLite refuses (random bytes, cut short, a broken header) is set aside, a new
// one is made with the rows that can still be read, and the member's stored book opens again.

#include "sql/buku_sqlite.h"
#include "sql/sql_helper.h"
#include "storage/book_file_service.h"
#include "utils/notifier.h"

#include "../support/fake_key_provider.h"
#include "../support/test_streams.h"
#include "wait_task.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Holds the warnings of the running test row. The checks filter it for "set aside", so its count
// tells how often a damaged file was put away.
QStringList g_warnings;
// The threads the database's opening ran on, as its log lines tell.
QList<QThread*> g_openedOn;
// The handler that was active before; recordWarnings passes each message on to it, so recording
// hides nothing from the test log.
QtMessageHandler g_previous = nullptr;
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg)
        g_warnings << message;
    // One entry per opening: the list's size counts the openings, and the entry itself is the
    // thread that logged the line.
    if (message.startsWith(QLatin1String("Database opened successfully")))
        g_openedOn << QThread::currentThread();
    g_previous(type, context, message);
}

// The expiry is a fixed instant, not the current time, so two calls with the same arguments give
// equal rows. That lets a salvaged row be compared whole with a newly built one.
ModelBukuSql bookRow(const QString& idBuku, const QString& judul) {
    ModelBukuSql model;
    model.idBuku = idBuku;
    model.idUser = QStringLiteral("u1");
    model.lastPageSeen = 7;
    model.totalPages = 240;
    model.expired = *wire::WireDateTime::parse(QStringLiteral("2027-01-31T10:00:00.000Z"));
    model.status = QStringLiteral("Belum Selesai");
    model.judul = judul;
    model.penulis = QStringLiteral("Penulis");
    model.tipe = QString();
    return model;
}

// A file that can't be opened reads as empty, which the size check or the byte comparison in the
// callers then turns into a failure.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList titles(const QList<ModelBukuSql>& rows) {
    QStringList out;
    for (const ModelBukuSql& row : rows)
        out << row.judul;
    return out;
}

} // namespace

class TstDamagedDatabase : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_dataDir, m_bookDir;
    std::unique_ptr<BookFileService> m_books;

    // Stands for a start of the app: a new helper on the same folder, which finds whatever file
    // the helper before it left there.
    std::unique_ptr<SQLHelper> startDatabase() {
        const QString dir = m_dataDir;
        return std::make_unique<SQLHelper>([dir] { return dir; });
    }
    QString databaseFile() const { return m_dataDir + "/velmora.db"; }

private Q_SLOTS:
    void initTestCase() { g_previous = qInstallMessageHandler(recordWarnings); }

    // Runs before each data row, so every row starts with an empty data folder and its own book
    // folder.
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        m_dataDir = m_root->path() + "/data";
        m_bookDir = m_root->path() + "/books";
        QDir().mkpath(m_bookDir);
        const QString dir = m_bookDir;
        auto store = std::make_shared<EncryptedBookStore>(
            std::make_shared<FakeKeyProvider>(),
            [dir]() -> QCoro::Task<QString> { co_return dir; });
        // The download has no stream to give and answers 503, so openOnline can return a book only
        // from the stored copy.
        m_books = std::make_unique<BookFileService>(
            store,
            [](QString,
               DownloadProgress) -> QCoro::Task<APIResponse<std::shared_ptr<PieceStream>>> {
                co_return APIResponse<std::shared_ptr<PieceStream>>{std::nullopt, 503,
                                                                    std::nullopt};
            },
            []() -> QCoro::Task<QString> { co_return QDir::tempPath(); });
        g_warnings.clear();
        g_openedOn.clear();
    }

    // The opening reads the whole file (its check, a salvage of up to the whole file): it runs
    // on a worker, once for all the callers that come while it runs, and the window's thread
    // only waits for it. A damaged file is still set aside once and the member told once.
    void openingRunsOffTheWindowThread_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("setAside");
        QTest::newRow("no file yet") << "none" << 0;
        QTest::newRow("a sound file") << "sound" << 0;
        QTest::newRow("a damaged file") << "damaged" << 1;
    }
    void openingRunsOffTheWindowThread() {
        QFETCH(QString, file);
        QFETCH(int, setAside);
        if (file != "none") {
            // The helper lives only in this block, so it is gone before the file's bytes are read
            // and rewritten below.
            auto db = startDatabase();
            waitTask(insertBukuSQLite(bookRow("b1", "Laskar Pelangi"), *db));
        }
        if (file == "damaged") {
            QByteArray bytes = readAll(databaseFile());
            // SQLite recognises its files by the first 16 bytes. The replacement is 16 bytes long
            // too, so every page keeps its place and the rows behind the header are still there to
            // salvage.
            bytes.replace(0, 16, QByteArray("not a database!!"));
            writeAll(databaseFile(), bytes);
        }
        velmora::Notifier::instance()->dismiss();
        // Preparing the file logged an opening of its own; without this the count below would be 2
        // for the sound and damaged files.
        g_openedOn.clear();
        g_warnings.clear();

        auto db = startDatabase();
        // A QCoro task starts running when it is called, so all three calls meet the unopened
        // database before the first is waited for.
        auto first = getBukuSQLite("u1", *db);
        auto second = getOneBukuSQLite("b1", "u1", *db);
        auto third = insertStaredPageSQLite(4, "b1", "u1", *db);
        const qsizetype rows = waitTask(std::move(first)).size();
        QCOMPARE(bool(waitTask(std::move(second))), file != "none");
        QVERIFY(waitTask(std::move(third)) > 0);
        // For the damaged file, 1 means the row came through the salvage: it was written before
        // the header was overwritten.
        QCOMPARE(rows, file == "none" ? 0 : 1);
        QCOMPARE(g_openedOn.size(), 1);
        QVERIFY(g_openedOn.first() != QThread::currentThread());
        QCOMPARE(g_warnings.filter("set aside").size(), setAside);
        if (setAside)
            QTRY_COMPARE(velmora::Notifier::instance()->message(), SQLHelper::damagedNotice());
    }

    void damagedDatabaseIsReplacedAndTheStoredBookOpens_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("random bytes") << "random" << QStringList();
        QTest::newRow("cut short") << "cut" << QStringList{"Laskar Pelangi", "Bumi Manusia"};
        QTest::newRow("broken header") << "header" << QStringList{"Laskar Pelangi", "Bumi Manusia"};
    }

    void damagedDatabaseIsReplacedAndTheStoredBookOpens() {
        QFETCH(QString, damage);
        QFETCH(QStringList, kept);
        const QByteArray book = "%PDF-1.7 the book " + QByteArray(5000, 'x') + "\n%%EOF\n";
        // The encrypted copy lies in the book folder, apart from the database, so the damage done
        // below leaves it alone.
        waitTask(m_books->store().save(BookId::from("b1"), slowStream(book, 3)));
        {
            auto db = startDatabase();
            waitTask(insertBukuSQLite(bookRow("b1", "Laskar Pelangi"), *db));
            waitTask(insertBukuSQLite(bookRow("b2", "Bumi Manusia"), *db));
            waitTask(insertStaredPageSQLite(12, "b1", "u1", *db));
        }
        QByteArray bytes = readAll(databaseFile());
        // At least four pages of 4096 bytes, so cutting off the last one still leaves three or
        // more to read back.
        QVERIFY(bytes.size() >= 4 * 4096);
        if (damage == "random") {
            for (char& byte : bytes)
                byte = char(QRandomGenerator::global()->bounded(256));
        } else if (damage == "cut") {
            bytes.truncate(bytes.size() - 4096); // the starred pages' table is the last page
        } else {
            bytes.replace(0, 16, QByteArray("not a database!!"));
        }
        writeAll(databaseFile(), bytes);
        velmora::Notifier::instance()->dismiss();

        // The next start: the database opens, made anew with what could be read back.
        auto db = startDatabase();
        // The first read triggers the opening, and with it the check, the setting aside and the
        // salvage.
        const QList<ModelBukuSql> rows = waitTask(getBukuSQLite("u1", *db));
        QCOMPARE(titles(rows), kept);
        if (!kept.isEmpty()) {
            // Compares every field, not just the title: page 7 of 240, the expiry and the status
            // must survive the salvage as well.
            QCOMPARE(rows.first(), bookRow("b1", "Laskar Pelangi"));
        }
        // The file set aside is the damaged one byte for byte; the salvage only reads from it.
        QCOMPARE(readAll(databaseFile() + ".damaged"), bytes);
        QTRY_COMPARE(velmora::Notifier::instance()->message(), SQLHelper::damagedNotice());
        QCOMPARE(g_warnings.filter("set aside").size(), 1);

        // The reader keeps the book's row and opens the stored copy.
        if (!waitTask(getOneBukuSQLite("b1", "u1", *db)))
            waitTask(insertBukuSQLite(bookRow("b1", "Laskar Pelangi"), *db));
        // After random bytes no row was kept, so the insert just above supplied this one; in the
        // other two cases the salvaged row is found.
        QVERIFY(waitTask(getOneBukuSQLite("b1", "u1", *db)));
        QCOMPARE(waitTask(m_books->openOffline("b1")), book);
        QCOMPARE(waitTask(m_books->openOnline("a1", "b1")), book);
        waitTask(updateBukuSQLite("b1", "u1", {{"last_page_seen", 9}}, *db));
        // How many stars survive depends on the damage, so the number is measured here and the
        // next start is expected to hold exactly one more.
        const qsizetype starred = waitTask(getStaredPagesSQLite("b1", "u1", *db)).size();
        waitTask(insertStaredPageSQLite(3, "b1", "u1", *db));
        // Closes the new file, so the next helper reads what was really written to it.
        db.reset();

        // The start after that opens the new file as it is, without a word.
        auto again = startDatabase();
        QCOMPARE(waitTask(getOneBukuSQLite("b1", "u1", *again))->lastPageSeen, 9);
        QCOMPARE(waitTask(getStaredPagesSQLite("b1", "u1", *again)).size(), starred + 1);
        // Still the one warning from the first start: the replacement file passes the check and
        // isn't set aside in turn.
        QCOMPARE(g_warnings.filter("set aside").size(), 1);
    }
};

QTEST_MAIN(TstDamagedDatabase)
#include "tst_damaged_database.moc"

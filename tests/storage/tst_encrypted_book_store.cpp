#include "storage/encrypted_book_store.h"
#include "storage/storage_errors.h"

#include "../support/fake_key_provider.h"
#include "../support/test_streams.h"
#include "wait_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

BookId idOf(const QString& id) {
    return BookId::from(id);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The cause inside a BookUnreadableException, rethrown so a test can catch it by type.
template <typename Cause> bool unreadableBecause(const std::function<void()>& action) {
    try {
        action();
    } catch (const BookUnreadableException& e) {
        try {
            std::rethrow_exception(e.cause());
        } catch (const Cause&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    return false;
}

} // namespace

class TstEncryptedBookStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_dir;
    std::shared_ptr<FakeKeyProvider> m_keys;
    std::unique_ptr<EncryptedBookStore> m_store;

    QString path(const QString& name) const { return m_dir + '/' + name; }
    QStringList files() const {
        return QDir(m_dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        m_dir = m_root->path() + "/support/books"; // created by the first save
        m_keys = std::make_shared<FakeKeyProvider>();
        const QString dir = m_dir;
        m_store = std::make_unique<EncryptedBookStore>(
            m_keys, [dir]() -> QCoro::Task<QString> { co_return dir; });
    }

    void savedBookReadsBackAndIsSealed() {
        const QByteArray book = testBook(3 * 1048576 + 17);
        waitTask(m_store->save(idOf("b1"), slowStream(book, 7)));
        QCOMPARE(files(), QStringList{"b1.vlb"});
        QCOMPARE(waitTask(m_store->fileFor(idOf("b1"))), path("b1.vlb"));
        QCOMPARE(EncryptedBookStore::fileNameFor(idOf("b1")), "b1.vlb");
        QVERIFY(waitTask(m_store->has(idOf("b1"))));
        const QByteArray onDisk = contentOf(path("b1.vlb"));
        QVERIFY(onDisk.startsWith("VLB1"));
        QVERIFY(!onDisk.contains(book.mid(1000, 64)));
        QCOMPARE(waitTask(m_store->read(idOf("b1"))), book);
        QCOMPARE(m_store->pendingIds(), 0);
    }

    void failedSaveKeepsTheEarlierCopy() {
        waitTask(m_store->save(idOf("b1"), piecesOf(testBook(5000, 'a'))));
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            waitTask(m_store->save(idOf("b1"), brokenStream(testBook(1600000)))));
        QCOMPARE(files(), QStringList{"b1.vlb"});
        QCOMPARE(waitTask(m_store->read(idOf("b1"))), testBook(5000, 'a'));

        m_keys->failing = true; // no key: nothing may be written at all
        QVERIFY_THROWS_EXCEPTION(BookKeyUnavailableError,
                                 waitTask(m_store->save(idOf("b2"), piecesOf("x"))));
        QCOMPARE(files(), QStringList{"b1.vlb"});
        QCOMPARE(m_store->pendingIds(), 0);
    }

    // Per id: strict issue order, a failure does not block the next one, the last save wins and
    // a delete issued during a save waits for it. Different ids do not wait for each other.
    void operationsOfOneIdRunInOrder() {
        QStringList log;
        auto first = m_store->save(idOf("x"), slowStream(testBook(3000, 'a'), 6, &log, "x1"));
        auto failing = m_store->save(idOf("x"), brokenStream("partial"));
        auto second = m_store->save(idOf("x"), slowStream(testBook(3000, 'b'), 2, &log, "x2"));
        auto other = m_store->save(idOf("y"), slowStream(testBook(100, 'c'), 1, &log, "y"));
        QCOMPARE(m_store->pendingIds(), 2);
        waitTask(std::move(other));
        waitTask(std::move(first));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, waitTask(std::move(failing)));
        waitTask(std::move(second));
        // One piece of "y" against six of "x1": "y" ends first as it waits for nothing. (When the
        // waiting test code resumes is left out: a loaded machine may run "x1" to its end first.)
        QCOMPARE(log,
                 QStringList({"x1 start", "y start", "y end", "x1 end", "x2 start", "x2 end"}));
        QCOMPARE(waitTask(m_store->read(idOf("x"))), testBook(3000, 'b'));

        auto save = m_store->save(idOf("x"), slowStream(testBook(3000, 'c'), 3));
        auto removal = m_store->deleteBook(idOf("x"));
        waitTask(std::move(save));
        QVERIFY(QFile::exists(path("x.vlb"))); // the delete waited for the save
        waitTask(std::move(removal));
        QVERIFY(!waitTask(m_store->has(idOf("x"))));
        QCOMPARE(files(), QStringList{"y.vlb"});
        QCOMPARE(m_store->pendingIds(), 0);
    }

    void readFailuresNameTheirCause() {
        QVERIFY(
            unreadableBecause<StorageFileError>([&] { waitTask(m_store->read(idOf("none"))); }));

        waitTask(m_store->save(idOf("b"), piecesOf(testBook(2000))));
        QByteArray damaged = contentOf(path("b.vlb"));
        damaged[100] = char(damaged[100] ^ 1);
        writeFile(path("b.vlb"), damaged);
        QVERIFY(
            unreadableBecause<BookIntegrityException>([&] { waitTask(m_store->read(idOf("b"))); }));

        waitTask(m_store->save(idOf("c"), piecesOf(testBook(2000))));
        m_keys->failing = true;
        QVERIFY(unreadableBecause<BookKeyUnavailableError>(
            [&] { waitTask(m_store->read(idOf("c"))); }));
        QVERIFY(QFile::exists(path("c.vlb")));
    }

    void deleteRemovesEveryFileOfTheId() {
        QDir().mkpath(m_dir);
        for (const char* name : {"d.vlb", "d.vlb.part", "d.pdf", "d", "dd.vlb", "d.txt"})
            writeFile(path(name), "x");
        waitTask(m_store->deleteBook(idOf("d")));
        QCOMPARE(files(), QStringList({"d.txt", "dd.vlb"}));
        waitTask(m_store->deleteBook(idOf("d"))); // nothing left: still fine

        // A folder named like an old plain copy is not one: it neither stops the deletion nor goes.
        writeFile(path("e.vlb"), "x");
        QDir().mkpath(path("e.pdf"));
        waitTask(m_store->deleteBook(idOf("e")));
        QVERIFY(!QFileInfo::exists(path("e.vlb")));
        QVERIFY(QFileInfo(path("e.pdf")).isDir());
    }

    void legacyCopies() {
        QDir().mkpath(m_dir);
        const QByteArray pdf = testBook(1500000);
        writeFile(path("a.pdf"), pdf);
        writeFile(path("a"), "bare legacy copy");
        writeFile(path("n.pdf"), "not a pdf");
        writeFile(path("s.pdf"), "%PD");

        QVERIFY(!waitTask(m_store->has(idOf("a"))));
        QCOMPARE(waitTask(m_store->readLegacyPlain(idOf("a"))), std::optional<QByteArray>(pdf));
        QCOMPARE(waitTask(m_store->readLegacyPlain(idOf("n"))), std::nullopt);
        QCOMPARE(waitTask(m_store->readLegacyPlain(idOf("s"))), std::nullopt);
        QVERIFY(!waitTask(m_store->migrateLegacy(idOf("n"))));
        QVERIFY(!waitTask(m_store->migrateLegacy(idOf("s"))));

        waitTask(m_store->save(idOf("a"), piecesOf("older sealed copy")));
        QVERIFY(waitTask(m_store->migrateLegacy(idOf("a")))); // seals the PDF over the older copy
        QCOMPARE(waitTask(m_store->read(idOf("a"))), pdf);
        QCOMPARE(files(), QStringList({"a.vlb", "n.pdf", "s.pdf"}));
        waitTask(m_store->deleteBook(idOf("n")));
        QCOMPARE(files(), QStringList({"a.vlb", "s.pdf"}));
    }

    void migrateAllLegacy() {
        QCOMPARE(waitTask(m_store->migrateAllLegacy()), 0);
        QVERIFY(!QDir(m_dir).exists()); // a missing directory is not created

        QDir().mkpath(m_dir + "/sub.pdf");
        for (const char* name : {"p1.pdf", "p2.pdf", ".hidden.pdf"})
            writeFile(path(name), testBook(3000, name[1]));
        writeFile(path("UP.PDF"), testBook(100));
        writeFile(path("junk.pdf"), "junk");
        writeFile(path(".pdf"), testBook(100));
        writeFile(path("note.txt"), testBook(100));
        writeFile(m_dir + "/sub.pdf/inner.pdf", testBook(100));

        QCOMPARE(waitTask(m_store->migrateAllLegacy()), 3);
        QCOMPARE(files(), QStringList({".hidden.vlb", ".pdf", "UP.PDF", "junk.pdf", "note.txt",
                                       "p1.vlb", "p2.vlb"}));
        QCOMPARE(waitTask(m_store->read(idOf("p2"))), testBook(3000, '2'));
        QCOMPARE(waitTask(m_store->migrateAllLegacy()), 0);
    }

    void longestIdIsStored() {
        const QString id(200, QLatin1Char('a'));
        waitTask(m_store->save(idOf(id), piecesOf(testBook(3000, 'l'))));
        QCOMPARE(waitTask(m_store->read(idOf(id))), testBook(3000, 'l'));
    }

    // Once a sweep has left no legacy copy, opening a book no longer looks for one; a sweep does.
    void sweptStoreStopsLookingForLegacyCopies() {
        QDir().mkpath(m_dir);
        writeFile(path("p.pdf"), testBook(3000));
        writeFile(path("junk.pdf"), "junk");
        QCOMPARE(waitTask(m_store->migrateAllLegacy()), 1);
        // A copy that could not be sealed stays: the next open still looks.
        writeFile(path("q.pdf"), testBook(3000));
        QVERIFY(waitTask(m_store->migrateLegacy(idOf("q"))));
        waitTask(m_store->deleteBook(idOf("junk")));
        QCOMPARE(waitTask(m_store->migrateAllLegacy()), 0);

        writeFile(path("r.pdf"), testBook(3000)); // no version writes one any more
        QVERIFY(!waitTask(m_store->migrateLegacy(idOf("r"))));
        QCOMPARE(waitTask(m_store->readLegacyPlain(idOf("r"))), std::nullopt);
        QVERIFY(QFileInfo::exists(path("r.pdf")));
        QCOMPARE(waitTask(m_store->migrateAllLegacy()), 1);
    }
};

QTEST_GUILESS_MAIN(TstEncryptedBookStore)
#include "tst_encrypted_book_store.moc"

// The book file service with the real client, key provider and store against the fake service.
#include "storage/book_file_service.h"
#include "storage/book_key_provider.h"

#include "fake_service_fixture.h"
#include "routes/fake_storage_assets.h"
#include "services/memory_secure_store.h"
#include "wait_task.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Drives the service through the real download path, with a key provider that creates its key in a
// secure store held in memory. The tests compare what the service returns with the files on disk
// and with the requests the fake service counted.
class TstBookFileServiceE2e : public QObject {
    Q_OBJECT

    FakeServiceFixture fake;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_dir;
    // Kept by the test as well as by the key provider, so that a test can see which secrets were
    // written.
    std::shared_ptr<velmora::MemorySecureStore> m_secrets;
    std::unique_ptr<BookFileService> m_service;
    QList<double> m_progress;

    QStringList files() const {
        return QDir(m_dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Takes a task that has already been created and catches only what comes out of waiting for
    // it. Other exceptions pass on to the test.
    QString loadFailure(QCoro::Task<QByteArray>&& task) {
        try {
            waitTask(std::move(task));
        } catch (const BookLoadException& e) {
            return e.message();
        }
        return QStringLiteral("(no failure)");
    }

private Q_SLOTS:
    void init() {
        fake.reset();
        fake.signIn();
        m_root = std::make_unique<QTemporaryDir>();
        // The folder is deliberately not created here: the first save has to make it, and its
        // absence shows that nothing was stored.
        m_dir = m_root->path() + "/support";
        const QString dir = m_dir, temp = m_root->path();
        m_secrets = std::make_shared<velmora::MemorySecureStore>();
        auto keys = std::make_shared<SecureStorageBookKeyProvider>(m_secrets);
        auto store = std::make_shared<EncryptedBookStore>(
            keys, [dir]() -> QCoro::Task<QString> { co_return dir; });
        m_service = std::make_unique<BookFileService>(
            store, apiClientDownloader(), [temp]() -> QCoro::Task<QString> { co_return temp; });
        m_progress.clear();
    }

    void bookHeldByTheMemberIsStreamedSealedAndKept() {
        const auto progress = [this](double f) { m_progress << f; };
        const QByteArray book = waitTask(m_service->openOnline("file-buku-1", "buku-1", progress));
        QVERIFY(book.startsWith("%PDF"));
        // Trimmed first because a PDF may end with a line break after its end marker.
        QVERIFY(book.trimmed().endsWith("%%EOF"));
        QCOMPARE(m_progress.last(), 1.0);
        QCOMPARE(files(), QStringList{"buku-1.vlb"});
        // Saving the first book also made the key, under the name the provider uses.
        QVERIFY(m_secrets->values().contains("book_key_v1"));

        // Offline and again online: from the store, without asking the service.
        QCOMPARE(waitTask(m_service->openOffline("buku-1")), book);
        QCOMPARE(waitTask(m_service->openOnline("file-buku-1", "buku-1")), book);
        // Three opens but one request: only the first one reached the service.
        QCOMPARE(fake.service().count("GET", "/asset/file-buku-1"), 1);
    }

    void bookOfSeveralChunks() {
        const QByteArray book =
            waitTask(m_service->openOnline(fake_storage::kLargeAsset, "besar", {}));
        // Compared with the source the fake service holds, so a chunk that is lost, doubled or out
        // of order would show.
        QCOMPARE(book, fake_storage::largeBook());
        QCOMPARE(files(), QStringList{"besar.vlb"});
    }

    // A broken transfer leaves neither "<id>.vlb.part" nor "<id>.vlb" behind.
    void connectionDropMidDownload() {
        fake.service().faults().streamPieceDelayMs = 1;
        QCOMPARE(loadFailure(m_service->openOnline(fake_storage::kBrokenAsset, "putus", {})),
                 BookLoadException::downloadFailed);
        QCOMPARE(files(), QStringList());
        // The broken book must count as not stored. Any other message would mean that the store
        // had found remains of it.
        QCOMPARE(loadFailure(m_service->openOffline("putus")), BookLoadException::notStored);
    }

    void refusedOrUnreachable() {
        // A refusal and a lost connection give the same message, and neither may leave a file.
        QCOMPARE(loadFailure(m_service->openOnline("file-buku-2", "buku-2", {})),
                 BookLoadException::downloadFailed); // not in the member's collection: 403
        fake.service().faults().dropNext = 5;
        QCOMPARE(loadFailure(m_service->openOnline("file-buku-1", "buku-1", {})),
                 BookLoadException::downloadFailed);
        QCOMPARE(files(), QStringList());
    }

    void sampleStaysInMemory() {
        const QByteArray sample = waitTask(m_service->openSample("buku-2", {}));
        QVERIFY(sample.startsWith("%PDF"));
        QCOMPARE(fake.service().count("GET", "/buku/buku-2/sample"), 1);
        // Stronger than an empty listing: the store never even made its folder.
        QVERIFY(!QDir(m_dir).exists());
        QCOMPARE(loadFailure(m_service->openSample("tidak-ada", {})),
                 BookLoadException::downloadFailed);
    }
};

QTEST_MAIN(TstBookFileServiceE2e)
#include "tst_book_file_service_e2e.moc"

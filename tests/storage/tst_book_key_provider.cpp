/*
 * Checks that SecureStorageBookKeyProvider makes one 32-byte key, stores it as Base64 under
 * "book_key_v1" and afterwards reads it back. FakeSecrets counts reads and writes and fails on
 * demand, and obtainTogether() lets several callers overlap. The central rule is that only a
 * missing item may lead to a new key, since replacing an existing one would make the books sealed
 * with it unreadable. The last test repeats the basic case with the session's keychain.
 */
#include "services/keychain_secure_store.h"
#include "services/memory_secure_store.h"
#include "storage/book_key_provider.h"
#include "storage/storage_errors.h"

#include "wait_task.h"

#include <QHash>
#include <QTest>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <chrono>
#include <stdexcept>

namespace {

// A secure store that answers asynchronously, counts its calls and fails reads or writes on
// demand, as a locked or refusing keychain does.
class FakeSecrets final : public velmora::SecureStore {
public:
    enum class Fault { None, ReadFails, WriteFails };

    QHash<QString, QString> items;
    Fault fault = Fault::None;
    // Counts attempts, including those that then fail.
    int reads = 0;
    int writes = 0;

    // The public methods only forward to coroutines that take their strings by value, so the text
    // is still there after the suspension.
    QCoro::Task<std::optional<QString>> read(QString key) override { return readItem(key); }
    QCoro::Task<> write(QString key, QString value) override { return writeItem(key, value); }
    QCoro::Task<> remove(QString key) override {
        items.remove(key);
        co_return;
    }

private:
    // Suspends for a moment so that other callers arrive while the first request is still open.
    // Without it the first call could finish before the second began, and sharing one request
    // would go untested.
    static QCoro::Task<> tick() { co_await QCoro::sleepFor(std::chrono::milliseconds(1)); }
    QCoro::Task<std::optional<QString>> readItem(QString name) {
        ++reads;
        co_await tick();
        // Checked after the wait, so the failure reaches a caller that is already suspended, and
        // reaches it before the items are looked at.
        if (fault == Fault::ReadFails)
            throw velmora::SecureStoreError(velmora::SecureStoreError::Kind::AccessDenied,
                                            "locked");
        if (!items.contains(name))
            co_return std::nullopt; // the store's "entry not found"
        co_return items.value(name);
    }
    QCoro::Task<> writeItem(QString name, QString value) {
        ++writes;
        co_await tick();
        // Thrown before the insert: a refused write leaves the items as they were.
        if (fault == Fault::WriteFails)
            throw velmora::SecureStoreError(velmora::SecureStoreError::Kind::Other, "refused");
        items.insert(name, value);
    }
};

// Starts all calls before it waits for the first; QCoro tasks begin to run when they are called,
// so the calls overlap. The provider is held by reference and must outlive the returned task. If a
// call fails, the first exception met in order leaves this function.
QCoro::Task<QList<QByteArray>> obtainTogether(BookKeyProvider& provider, int callers) {
    std::vector<QCoro::Task<QByteArray>> pending;
    pending.reserve(std::size_t(callers));
    for (int i = 0; i < callers; ++i)
        pending.push_back(provider.obtainKey());
    QList<QByteArray> keys;
    for (auto& task : pending)
        keys << co_await task;
    co_return keys;
}

} // namespace

class TstBookKeyProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartMakesOneKeyForAllCallers() {
        auto secrets = std::make_shared<FakeSecrets>();
        SecureStorageBookKeyProvider provider(secrets);
        const QList<QByteArray> keys = waitTask(obtainTogether(provider, 3));
        // Three callers, one read and one write: the later ones wait for the first instead of
        // making keys of their own.
        QCOMPARE(secrets->writes, 1);
        QCOMPARE(secrets->reads, 1);
        QCOMPARE(keys[0].size(), 32);
        QCOMPARE(keys[1], keys[0]);
        QCOMPARE(keys[2], keys[0]);
        const QString stored = secrets->items.value("book_key_v1");
        // Base64 turns 3 bytes into 4 characters. 32 bytes are ten full groups (40 characters) and
        // 2 bytes over, which become 4 more with a single "=".
        QCOMPARE(stored.size(), 44);
        QVERIFY(stored.endsWith('=') && !stored.endsWith("=="));
        QCOMPARE(QByteArray::fromBase64(stored.toLatin1()), keys[0]);

        // Cached for the process: no second read.
        QCOMPARE(waitTask(provider.obtainKey()), keys[0]);
        QCOMPARE(secrets->reads, 1);
    }

    void storedKeyIsReadNotReplaced() {
        auto secrets = std::make_shared<FakeSecrets>();
        const QByteArray key(32, '\x5a');
        secrets->items.insert("book_key_v1", key.toBase64());
        SecureStorageBookKeyProvider provider(secrets);
        QCOMPARE(waitTask(provider.obtainKey()), key);
        QCOMPARE(secrets->writes, 0);
    }

    void failuresLeaveTheItemAloneAndAreRetried_data() {
        // The enum travels as an int, so it needs no metatype declaration.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("storedText"); // empty: no item
        QTest::addColumn<int>("writesWhileFailing");
        QTest::addColumn<QString>("failure"); // the exception class that must come out
        QTest::newRow("store cannot be read")
            << int(FakeSecrets::Fault::ReadFails) << QString(QByteArray(32, 'q').toBase64()) << 0
            << "SecureStoreError";
        QTest::newRow("store locked at first start")
            << int(FakeSecrets::Fault::ReadFails) << QString() << 0 << "SecureStoreError";
        QTest::newRow("stored text is not Base64")
            << int(FakeSecrets::Fault::None) << QString("not*base64!") << 0
            << "BookKeyUnavailableError";
        // The only row in which a write is tried: the item is absent, so a key is made, but it
        // must not be handed out when it could not be stored.
        QTest::newRow("new key cannot be written")
            << int(FakeSecrets::Fault::WriteFails) << QString() << 1 << "SecureStoreError";
    }

    // Only an absent item may create a key: any other failure must fail, never replace the key
    // that sealed the stored books, and must not stick: the next call asks the store again.
    void failuresLeaveTheItemAloneAndAreRetried() {
        QFETCH(int, fault);
        QFETCH(QString, storedText);
        QFETCH(int, writesWhileFailing);
        QFETCH(QString, failure);
        auto secrets = std::make_shared<FakeSecrets>();
        secrets->fault = FakeSecrets::Fault(fault);
        if (!storedText.isEmpty())
            secrets->items.insert("book_key_v1", storedText);
        SecureStorageBookKeyProvider provider(secrets);

        // Remains if no exception comes, and so never matches an expected failure.
        QString thrown = QStringLiteral("nothing");
        try {
            waitTask(obtainTogether(provider, 2));
        } catch (const velmora::SecureStoreError&) {
            thrown = QStringLiteral("SecureStoreError");
        } catch (const BookKeyUnavailableError&) {
            thrown = QStringLiteral("BookKeyUnavailableError");
        } catch (const std::exception& e) {
            thrown = QString::fromUtf8(e.what());
        }
        QCOMPARE(thrown, failure);
        // Both callers shared the one failed attempt.
        QCOMPARE(secrets->reads, 1);
        QCOMPARE(secrets->writes, writesWhileFailing);
        if (storedText.isEmpty())
            QVERIFY(!secrets->items.contains("book_key_v1"));
        else
            QCOMPARE(secrets->items.value("book_key_v1"), storedText);

        secrets->fault = FakeSecrets::Fault::None;
        // The provider does not overwrite unreadable text, so the test puts a good key in its
        // place before trying again.
        if (storedText == "not*base64!")
            secrets->items.insert("book_key_v1", QByteArray(32, 'r').toBase64());
        const QByteArray key = waitTask(provider.obtainKey());
        // A second read shows that the failure was not remembered.
        QCOMPARE(secrets->reads, 2);
        QCOMPARE(key.size(), 32);
        // Holds for both kinds of row: an existing key must be returned as stored, and a new one
        // must have been written before it is returned.
        QCOMPARE(QByteArray::fromBase64(secrets->items.value("book_key_v1").toLatin1()), key);
    }

    void lockedStoreNeverMakesAKey() {
        auto store = std::make_shared<velmora::MemorySecureStore>();
        store->setFailure(velmora::SecureStoreError::Kind::AccessDenied);
        SecureStorageBookKeyProvider provider(store);
        QVERIFY_THROWS_EXCEPTION(velmora::SecureStoreError, waitTask(provider.obtainKey()));
        store->setFailure(std::nullopt);
        // Nothing was written while the store refused access, so the next start can still tell
        // that no key exists.
        QVERIFY(store->values().isEmpty());
    }

    // Against the session's real keychain: a second installation start finds the same key.
    void keyOutlivesTheProcessInTheKeychain() {
        // The process id keeps this run's item apart from those of other runs and from real
        // entries.
        const QString service =
            QStringLiteral("velmora-test-%1").arg(QCoreApplication::applicationPid());
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no session bus: run through scripts/ctest-with-keyring.sh");
        auto keychain = std::make_shared<velmora::KeychainSecureStore>(service);
        QByteArray first;
        try {
            // The provider is a temporary, so its cached key is gone after this statement and the
            // second call has to read the keychain.
            first = waitTask(SecureStorageBookKeyProvider(keychain).obtainKey());
        } catch (const velmora::SecureStoreError& e) {
            // Only a keychain that is not there skips the test; any other store error is thrown on
            // and fails it.
            if (e.kind() == velmora::SecureStoreError::Kind::Unavailable)
                QSKIP("no Secret Service on this session bus");
            throw;
        }
        auto again = std::make_shared<velmora::KeychainSecureStore>(service);
        QCOMPARE(waitTask(SecureStorageBookKeyProvider(again).obtainKey()), first);
        QCOMPARE(first.size(), 32);
        // Takes the test's item out of the real keychain, which would otherwise keep it after the
        // process ends.
        waitTask(again->remove("book_key_v1"));
    }
};

// The event loop of the application object is what lets the timers and keychain calls finish.
QTEST_GUILESS_MAIN(TstBookKeyProvider)
#include "tst_book_key_provider.moc"

#include "storage/book_key_provider.h"
#include "storage/storage_errors.h"

#include "../support/wait_task.h"

#include <QHash>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <stdexcept>

namespace {

// A secure store that answers asynchronously, counts its calls and can fail on demand.
class FakeSecrets {
public:
    enum class Fault { None, ReadFails, WriteFails };

    QHash<QString, QString> items;
    Fault fault = Fault::None;
    int reads = 0;
    int writes = 0;

    BookKeyStorage storage() {
        return {
            [this](const QString& name) { return readItem(name); },
            [this](const QString& name, const QString& value) { return writeItem(name, value); }};
    }

private:
    static QCoro::Task<> tick() { co_await QCoro::sleepFor(std::chrono::milliseconds(1)); }
    QCoro::Task<std::optional<QString>> readItem(QString name) {
        ++reads;
        co_await tick();
        if (fault == Fault::ReadFails)
            throw std::runtime_error("keyring locked");
        if (!items.contains(name))
            co_return std::nullopt; // the store's "entry not found"
        co_return items.value(name);
    }
    QCoro::Task<> writeItem(QString name, QString value) {
        ++writes;
        co_await tick();
        if (fault == Fault::WriteFails)
            throw std::runtime_error("keyring refused the write");
        items.insert(name, value);
    }
};

QCoro::Task<QList<QByteArray>> obtainTogether(BookKeyProvider& provider, int callers) {
    std::vector<QCoro::Task<QByteArray>> pending;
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
private slots:
    void firstStartMakesOneKeyForAllCallers() {
        FakeSecrets secrets;
        SecureStorageBookKeyProvider provider(secrets.storage());
        const QList<QByteArray> keys = waitTask(obtainTogether(provider, 3));
        QCOMPARE(secrets.writes, 1);
        QCOMPARE(secrets.reads, 1);
        QCOMPARE(keys[0].size(), 32);
        QCOMPARE(keys[1], keys[0]);
        QCOMPARE(keys[2], keys[0]);
        const QString stored = secrets.items.value("book_key_v1");
        QCOMPARE(stored.size(), 44);
        QVERIFY(stored.endsWith('=') && !stored.endsWith("=="));
        QCOMPARE(QByteArray::fromBase64(stored.toLatin1()), keys[0]);

        // Cached for the process: no second read.
        QCOMPARE(waitTask(provider.obtainKey()), keys[0]);
        QCOMPARE(secrets.reads, 1);
    }

    void storedKeyIsReadNotReplaced() {
        FakeSecrets secrets;
        const QByteArray key(32, '\x5a');
        secrets.items.insert("book_key_v1", key.toBase64());
        SecureStorageBookKeyProvider provider(secrets.storage());
        QCOMPARE(waitTask(provider.obtainKey()), key);
        QCOMPARE(secrets.writes, 0);
    }

    void failuresLeaveTheItemAloneAndAreRetried_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("storedText"); // empty: no item
        QTest::addColumn<int>("writesWhileFailing");
        QTest::newRow("store cannot be read")
            << int(FakeSecrets::Fault::ReadFails) << QString(QByteArray(32, 'q').toBase64()) << 0;
        QTest::newRow("store locked at first start")
            << int(FakeSecrets::Fault::ReadFails) << QString() << 0;
        QTest::newRow("stored text is not Base64")
            << int(FakeSecrets::Fault::None) << QString("not*base64!") << 0;
        QTest::newRow("new key cannot be written")
            << int(FakeSecrets::Fault::WriteFails) << QString() << 1;
    }

    // Only an absent item may create a key: any other failure must fail, never replace the key
    // that sealed the stored books, and must not stick: the next call asks the store again.
    void failuresLeaveTheItemAloneAndAreRetried() {
        QFETCH(int, fault);
        QFETCH(QString, storedText);
        QFETCH(int, writesWhileFailing);
        FakeSecrets secrets;
        secrets.fault = FakeSecrets::Fault(fault);
        if (!storedText.isEmpty())
            secrets.items.insert("book_key_v1", storedText);
        SecureStorageBookKeyProvider provider(secrets.storage());

        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(obtainTogether(provider, 2)));
        QCOMPARE(secrets.reads, 1);
        QCOMPARE(secrets.writes, writesWhileFailing);
        if (storedText.isEmpty())
            QVERIFY(!secrets.items.contains("book_key_v1"));
        else
            QCOMPARE(secrets.items.value("book_key_v1"), storedText);

        secrets.fault = FakeSecrets::Fault::None;
        if (storedText == "not*base64!")
            secrets.items.insert("book_key_v1", QByteArray(32, 'r').toBase64());
        const QByteArray key = waitTask(provider.obtainKey());
        QCOMPARE(secrets.reads, 2);
        QCOMPARE(key.size(), 32);
        QCOMPARE(QByteArray::fromBase64(secrets.items.value("book_key_v1").toLatin1()), key);
    }
};

QTEST_GUILESS_MAIN(TstBookKeyProvider)
#include "tst_book_key_provider.moc"

#include "wait_task.h"

#include "services/marked_secure_store.h"
#include "services/memory_secure_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// The store behind the marker, counting the calls that reach it.
class CountingStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        ++calls;
        co_return co_await inner.read(std::move(key));
    }
    QCoro::Task<> write(QString key, QString value) override {
        ++calls;
        co_await inner.write(std::move(key), std::move(value));
    }
    QCoro::Task<> remove(QString key) override {
        ++calls;
        co_await inner.remove(std::move(key));
    }

    MemorySecureStore inner;
    int calls = 0;
};

enum class Op { Read, Write, Remove };

} // namespace

Q_DECLARE_METATYPE(Op)

class TstMarkedSecureStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without the marker the store is never asked (whatever it would say); with it, or with the
    // preference file of an installation older than the marker, every call reaches the store, its
    // failures included.
    void callsReachTheStoreOnlyWhenMarked_data() {
        QTest::addColumn<QString>("evidence"); // "", "marker" or "preferences"
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<Op>("op");
        QTest::addColumn<bool>("reachesStore");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QString>("readBack"); // what a read gives; "-" for nothing

        QTest::newRow("unmarked read") << "" << false << Op::Read << false << false << "-";
        QTest::newRow("unmarked read, store down")
            << "" << true << Op::Read << false << false << "-";
        QTest::newRow("unmarked removal, store down")
            << "" << true << Op::Remove << false << false << "-";
        QTest::newRow("unmarked write") << "" << false << Op::Write << true << false << "-";
        QTest::newRow("unmarked write, store down")
            << "" << true << Op::Write << true << true << "-";
        QTest::newRow("marked read") << "marker" << false << Op::Read << true << false << "kept";
        QTest::newRow("marked read, store down")
            << "marker" << true << Op::Read << true << true << "-";
        QTest::newRow("marked removal") << "marker" << false << Op::Remove << true << false << "-";
        QTest::newRow("marked removal, store down")
            << "marker" << true << Op::Remove << true << true << "-";
        // Signed in by a version that wrote no marker: the member stays signed in.
        QTest::newRow("earlier install read")
            << "preferences" << false << Op::Read << true << false << "kept";
        QTest::newRow("earlier install removal")
            << "preferences" << false << Op::Remove << true << false << "-";
    }
    void callsReachTheStoreOnlyWhenMarked() {
        QFETCH(QString, evidence);
        QFETCH(bool, storeFails);
        QFETCH(Op, op);
        QFETCH(bool, reachesStore);
        QFETCH(bool, throws);
        QFETCH(QString, readBack);

        QTemporaryDir dir;
        const QString marker = dir.filePath("config/secrets-stored");
        const QString preferences = dir.filePath("config/preferences.json");
        auto store = std::make_shared<CountingStore>();
        waitTask(store->inner.write("access", "kept")); // e.g. left from an earlier installation
        if (!evidence.isEmpty()) {
            QVERIFY(QDir().mkpath(dir.filePath("config")));
            QFile file(evidence == "marker" ? marker : preferences);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (storeFails)
            store->inner.setFailure(SecureStoreError::Kind::Unavailable);
        MarkedSecureStore guarded(store, marker, preferences);

        std::optional<QString> value;
        bool threw = false;
        try {
            switch (op) {
            case Op::Read:
                value = waitTask(guarded.read("access"));
                break;
            case Op::Write:
                waitTask(guarded.write("access", "new"));
                break;
            case Op::Remove:
                waitTask(guarded.remove("access"));
                break;
            }
        } catch (const SecureStoreError&) {
            threw = true;
        }
        QCOMPARE(store->calls > 0, reachesStore);
        QCOMPARE(threw, throws);
        QCOMPARE(value.value_or("-"), readBack);
    }

    // The marker is on the disk before the secret is in the store, and the next start (a new
    // object over the same marker) reads what was written.
    void aWriteMarksBeforeTheStoreHasTheSecret() {
        QTemporaryDir dir;
        const QString marker = dir.filePath("config/secrets-stored");
        auto store = std::make_shared<CountingStore>();
        store->inner.setFailure(SecureStoreError::Kind::AccessDenied);
        MarkedSecureStore first(store, marker, dir.filePath("config/preferences.json"));
        QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitTask(first.write("refresh", "r1")));
        QVERIFY(QFile::exists(marker));

        store->inner.setFailure(std::nullopt);
        waitTask(first.write("refresh", "r1"));
        MarkedSecureStore next(store, marker, dir.filePath("config/preferences.json"));
        QCOMPARE(waitTask(next.read("refresh")).value_or("-"), QString("r1"));
    }

    // A marker that cannot be written keeps the secret out of the store: stored there, it would
    // be missed by every later read.
    void noSecretIsStoredWithoutTheMarker() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("config"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        auto store = std::make_shared<CountingStore>();
        MarkedSecureStore guarded(store, dir.filePath("config/secrets-stored"),
                                  dir.filePath("config/preferences.json"));
        QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitTask(guarded.write("access", "a1")));
        QCOMPARE(store->calls, 0);
        QVERIFY(store->inner.values().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstMarkedSecureStore)
#include "tst_marked_secure_store.moc"

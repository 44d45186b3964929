#include "wait_task.h"

#include "services/keychain_secure_store.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>

using namespace velmora;

// Runs the real keychain. With VELMORA_KEYRING=running (set by scripts/ctest-with-keyring.sh,
// which starts a throwaway Secret Service) the keychain must work; with VELMORA_KEYRING=absent
// (a session bus without any Secret Service) every call must fail without writing anything; with
// VELMORA_KEYRING=hung (a Secret Service the bus starts but that never comes up) too.
class TstKeychain : public QObject {
    Q_OBJECT

    const QString mode = qEnvironmentVariable("VELMORA_KEYRING");
    KeychainSecureStore store{QStringLiteral("com.halvern.velmora.test")};

    void roundTrip(const QString& key) {
        QVERIFY(!waitTask(store.read(key)));
        waitTask(store.write(key, QStringLiteral("s3cret ✓")));
        QCOMPARE(waitTask(store.read(key)), std::optional<QString>(QStringLiteral("s3cret ✓")));
        waitTask(store.write(key, QString()));
        QCOMPARE(waitTask(store.read(key)), std::optional<QString>(QString()));
        waitTask(store.remove(key));
        QVERIFY(!waitTask(store.read(key)));
        waitTask(store.remove(key)); // removing what is not there succeeds
    }

private Q_SLOTS:
    void initTestCase() {
        if (mode.isEmpty())
            QSKIP("needs a Secret Service: run through scripts/ctest-with-keyring.sh");
    }

    void keepsReadsAndRemovesSecrets() {
        if (mode != QLatin1String("running"))
            QSKIP("keychain absent in this run");
        try {
            roundTrip(QStringLiteral("probe-%1").arg(QCoreApplication::applicationPid()));
        } catch (const SecureStoreError& e) {
            QFAIL(e.what());
        }
    }

    // A keychain that is not there says so as missing, whether the bus knows no such service or
    // starts one that never answers (the bus would give up only after 25 s, then as an
    // unknown failure).
    void missingKeychainIsSaidSo_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("read") << "read";
        QTest::newRow("write") << "write";
        QTest::newRow("remove") << "remove";
    }
    void missingKeychainIsSaidSo() {
        if (mode == QLatin1String("running"))
            QSKIP("keychain present in this run");
        QFETCH(QString, operation);
        try {
            if (operation == "read")
                waitTask(store.read("access"));
            else if (operation == "write")
                waitTask(store.write("access", "token"));
            else
                waitTask(store.remove("access"));
            QFAIL("the keychain answered");
        } catch (const SecureStoreError& e) {
            QCOMPARE(e.kind(), SecureStoreError::Kind::Unavailable);
        }
    }

    void missingKeychainIsAnErrorAndNothingIsWrittenInTheClear() {
        if (mode == QLatin1String("running"))
            QSKIP("keychain present in this run");
        QVERIFY_THROWS_EXCEPTION(SecureStoreError,
                                 waitTask(store.write("access", "token-in-the-clear")));
        QVERIFY_THROWS_EXCEPTION(SecureStoreError, waitTask(store.read("access")));

        QVERIFY(QDir::homePath() != QDir::rootPath());
        QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains("token-in-the-clear"),
                         qPrintable(file.fileName()));
        }
    }
};

QTEST_MAIN(TstKeychain)
#include "tst_keychain.moc"

#include "wait_task.h"

#include "services/keychain_secure_store.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>

using namespace velmora;

// Runs the real keychain. With VELMORA_KEYRING=running (set by scripts/ctest-with-keyring.sh,
// which starts a throwaway Secret Service) the keychain must work; with VELMORA_KEYRING=absent
// (a session bus without any Secret Service) every call must fail without writing anything.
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

    void missingKeychainIsAnErrorAndNothingIsWrittenInTheClear() {
        if (mode != QLatin1String("absent"))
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

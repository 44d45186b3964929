/*
 * Tests the preference and sign-in storage through the static SharedPreferencesManager calls, with
 * a real JSON file in a temporary folder and an in-memory secure store behind them. The stores are
 * state shared by the whole process: init() installs new ones before a test, and tests that need a
 * slow, blocked or full store swap them again with useStores(). A restart is played by putting a
 * new JsonPreferenceStore over the same file, so what is read next must have come from the disk.
 * The token functions getTokens(), clearAuthStorage() and writeRenewedTokens() take no store and
 * work on whatever is installed at that moment.
 */
#include "wait_task.h"

#include "services/auth_storage.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"

#include <QCoro/QCoroTimer>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// moc cannot read these headers and would leave the test without its meta-object.
#ifndef Q_MOC_RUN
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

using namespace velmora;

namespace {

// A secure store whose writes take a while, so that other work can run in between.
class SlowSecureStore final : public SecureStore {
public:
    // A key that was never written comes back as an engaged optional holding a null QString, not
    // as nullopt.
    QCoro::Task<std::optional<QString>> read(QString key) override { co_return values.value(key); }
    // Key and value are taken by copy, so they live in the coroutine's frame and are still valid
    // after the suspension below.
    QCoro::Task<> write(QString key, QString value) override {
        QTimer delay;
        delay.setSingleShot(true);
        delay.start(20);
        // Hands control back to the event loop for about 20 ms. The value is inserted only
        // afterwards, so a sign-out started meanwhile runs while this write is still pending.
        co_await delay;
        values.insert(key, value);
    }
    // Finishes without suspending; the co_return is what makes the function a coroutine.
    QCoro::Task<> remove(QString key) override {
        values.remove(key);
        co_return;
    }
    QHash<QString, QString> values;
};

// A file system of 256 KiB of its own, mounted in a mount namespace of this thread alone, so
// nothing stays mounted when the test ends; it needs the right to mount (root, or a container
// that grants it).
class SmallFileSystem {
public:
    // Failing is not fatal here: the first step that fails leaves its reason in why() and
    // mounted() false, and the steps after it are not tried. The caller has to ask mounted()
    // before using the path.
    explicit SmallFileSystem(const QString& path) : m_path(path) {
        // The mount point has to exist before something can be mounted on it.
        QDir().mkpath(path);
        const QByteArray where = QFile::encodeName(path);
        // The order matters. The thread first gets its own mount namespace, then the mounts in it
        // are made private, recursively from the root, and only then is the tmpfs mounted. Without
        // the middle step a root with shared propagation would pass the new mount on to the rest
        // of the system.
        if (unshare(CLONE_NEWNS) != 0)
            m_why = QStringLiteral("unshare: ") + QString::fromLocal8Bit(strerror(errno));
        else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            m_why = QStringLiteral("private mounts: ") + QString::fromLocal8Bit(strerror(errno));
        else if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=256k") != 0)
            m_why = QStringLiteral("mount: ") + QString::fromLocal8Bit(strerror(errno));
        else
            m_mounted = true;
    }
    // Undoes only a mount that succeeded. MNT_DETACH takes the file system out of the tree even
    // while a file on it is open, and the temporary folder around the mount point can then be
    // deleted.
    ~SmallFileSystem() {
        if (m_mounted)
            umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_path; }

    // Writes a filler file until no block is left.
    bool fill() const {
        // The filler stays on the disk after the call, since deleting it would free the blocks
        // again. It therefore shows up in later listings of the folder.
        const int fd = ::open(QFile::encodeName(m_path + "/filler").constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        // A short write still counts as progress, so the loop goes on until a write fails. With
        // 256 KiB in total and blocks of 4 KiB, that takes at most 64 full blocks.
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        // Read before close(), which may change errno. Only ENOSPC counts as a full disk; another
        // write error makes fill() return false.
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QString m_path;
    // Stays empty when the mount succeeded.
    QString m_why;
    bool m_mounted = false;
};

} // namespace

class TstPreferences : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Kept outside the manager so that it outlives reopen(), as a system keychain outlives the
    // application, and so that tests can look into it or make it fail.
    std::shared_ptr<MemorySecureStore> secure;

    // Follows the current dir, so it is valid only once init() has run.
    QString prefsFile() const { return dir->filePath("preferences.json"); }

    // A fresh store over the same file, as at the next start of the application.
    void reopen() {
        // The new JSON store has none of the old one's memory, while the secure store is
        // deliberately the same object.
        SharedPreferencesManager::useStores(std::make_shared<JsonPreferenceStore>(prefsFile()),
                                            secure);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so rows cannot see one
    // another's values. Replacing dir deletes the previous folder; reopen() comes last because it
    // needs both new members.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        secure = std::make_shared<MemorySecureStore>();
        reopen();
    }

    void valuesKeepTheirTypeAcrossRuns_data() {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("text") << QVariant("dark") << QVariant(QString("dark"));
        // Empty text must come back as a stored value, not as a missing one.
        QTest::newRow("empty text") << QVariant(QString("")) << QVariant(QString(""));
        QTest::newRow("bool") << QVariant(true) << QVariant(true);
        // An int goes in and a qint64 comes out: whole numbers have a single type once stored.
        QTest::newRow("whole number") << QVariant(42) << QVariant(qint64(42));
        // 2^60 does not fit in 32 bits, so a store that narrowed to int would fail here.
        QTest::newRow("large whole number")
            << QVariant(qint64(1) << 60) << QVariant(qint64(1) << 60);
        QTest::newRow("decimal number") << QVariant(2.5) << QVariant(2.5);
        // 3.0 can be written in JSON as plain 3, so the number alone does not tell a decimal from
        // a whole one. It must still come back as a double.
        QTest::newRow("decimal with no fraction") << QVariant(3.0) << QVariant(3.0);
    }

    void valuesKeepTheirTypeAcrossRuns() {
        QFETCH(QVariant, written);
        QFETCH(QVariant, read);
        PrefEntries entries;
        entries.append({QStringLiteral("key"), QVariant(written)});
        waitTask(SharedPreferencesManager::writePrefs(entries));
        reopen();
        const std::optional<PrefValue> stored = waitTask(SharedPreferencesManager::readPref("key"));
        QVERIFY(stored);
        // Puts whichever alternative the PrefValue holds into a QVariant, so that its type can be
        // compared as well as its value.
        const QVariant back =
            std::visit([](const auto& v) { return QVariant::fromValue(v); }, *stored);
        // Compared separately because QVariant equality converts between numeric types: 3.0 and
        // qint64(3) would pass the next check alone.
        QCOMPARE(back.metaType(), read.metaType());
        QCOMPARE(back, read);
    }

    void readingWithAnotherTypeIsAClearError_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("bool read as text") << "isLogin" << QVariant(true);
        QTest::newRow("text read as bool") << "username" << QVariant("budi");
        // "access" lives in the secure store, so this row covers the type check there; the other
        // two cover the JSON file.
        QTest::newRow("secure text read as bool") << "access" << QVariant("token");
    }

    void readingWithAnotherTypeIsAClearError() {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        PrefEntries entries;
        entries.append({key, stored});
        waitTask(SharedPreferencesManager::writePrefs(entries));
        // Picks the wrong type on purpose: stored text is read as bool, a stored bool as text.
        const bool storedIsText = stored.metaType().id() == QMetaType::QString;
        try {
            if (storedIsText)
                waitTask(SharedPreferencesManager::readPref<bool>(key));
            else
                waitTask(SharedPreferencesManager::readPref<QString>(key));
            QFAIL("no type error");
        } catch (const PrefTypeError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(key), e.what());
        }
        // A missing key is no type error; it reads as nullopt.
        QVERIFY(!waitTask(SharedPreferencesManager::readPref<QString>("never-written")));
    }

    void unsupportedValueStopsTheWrites() {
        PrefEntries entries;
        entries.append({QStringLiteral("first"), QVariant("one")});
        // A list is no storable type. Entries are written in order without a rollback, so "first"
        // stays stored, "second" fails and "third" is never reached.
        entries.append({QStringLiteral("second"), QVariant(QVariantList{1, 2})});
        entries.append({QStringLiteral("third"), QVariant("three")});
        try {
            waitTask(SharedPreferencesManager::writePrefs(entries));
            QFAIL("no failure");
        } catch (const PrefValueError& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Unsupported value type: QVariantList"));
        }
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<QString>("first")), QString("one"));
        QVERIFY(!waitTask(SharedPreferencesManager::readPref("second")));
        QVERIFY(!waitTask(SharedPreferencesManager::readPref("third")));
    }

    void tokensGoOnlyToTheSecureStore() {
        PrefEntries signIn;
        signIn.append({QStringLiteral("isLogin"), QVariant(true)});
        signIn.append({QStringLiteral("access"), QVariant("acc-1")});
        signIn.append({QStringLiteral("refresh"), QVariant("ref-1")});
        signIn.append({QStringLiteral("username"), QVariant("budi")});
        signIn.append({QStringLiteral("kodePerpustakaan"), QVariant("UNIV")});
        waitTask(SharedPreferencesManager::writePrefs(signIn));

        // Exactly the two tokens: the flag, the name and the library code must not end up here.
        QCOMPARE(secure->values().keys().size(), 2);
        QCOMPARE(secure->values().value("access"), QString("acc-1"));
        QFile file(prefsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray plain = file.readAll();
        QVERIFY(!plain.contains("acc-1"));
        QVERIFY(!plain.contains("ref-1"));
        // Shows that the file really holds this sign-in; an empty file would pass the two checks
        // above as well.
        QVERIFY(plain.contains("budi"));

        const Tokens tokens = waitTask(getTokens());
        QCOMPARE(tokens.accessToken, std::optional<QString>("acc-1"));
        QCOMPARE(tokens.refreshToken, std::optional<QString>("ref-1"));

        PrefEntries removeRefresh;
        // An invalid QVariant as value removes the key, so the refresh token then reads as
        // nullopt.
        removeRefresh.append({QStringLiteral("refresh"), QVariant(QVariant())});
        waitTask(SharedPreferencesManager::writePrefs(removeRefresh));
        QVERIFY(!waitTask(getTokens()).refreshToken);
    }

    void clearAuthStorageEndsTheSignInAndKeepsTheRest() {
        PrefEntries signIn;
        signIn.append({QStringLiteral("isLogin"), QVariant(true)});
        signIn.append({QStringLiteral("access"), QVariant("acc-1")});
        signIn.append({QStringLiteral("refresh"), QVariant("ref-1")});
        signIn.append({QStringLiteral("username"), QVariant("budi")});
        signIn.append({QStringLiteral("kodePerpustakaan"), QVariant("UNIV")});
        waitTask(SharedPreferencesManager::writePrefs(signIn));

        waitTask(clearAuthStorage());
        const Tokens tokens = waitTask(getTokens());
        // Signing out overwrites the tokens with empty text instead of removing them, so the
        // optionals are engaged and hold "". Code that looks for a signed-in member cannot go by
        // has_value() alone.
        QCOMPARE(tokens.accessToken, std::optional<QString>(""));
        QCOMPARE(tokens.refreshToken, std::optional<QString>(""));
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<bool>("isLogin")),
                 std::optional<bool>(false));
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<QString>("username")),
                 QString("budi"));
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<QString>("kodePerpustakaan")),
                 QString("UNIV"));
    }

    void renewalAfterSignOutWritesNothing() {
        // Taken before the sign-out, as a renewal does when it sends its request.
        // clearAuthStorage() moves the generation on, so the late pair carries an outdated number,
        // is refused as Superseded and leaves the empty tokens in place.
        const quint64 generation = authGeneration();
        waitTask(clearAuthStorage());
        QCOMPARE(waitTask(writeRenewedTokens(generation, QString("late-access"),
                                             QString("late-refresh"))),
                 RenewalWrite::Superseded);
        const Tokens tokens = waitTask(getTokens());
        QCOMPARE(tokens.accessToken, std::optional<QString>(""));
        QCOMPARE(tokens.refreshToken, std::optional<QString>(""));

        // With the current generation the write goes through. Passing nullopt for the refresh
        // token removes the stored one: it was "" after the sign-out and is nullopt below.
        QCOMPARE(
            waitTask(writeRenewedTokens(authGeneration(), QString("new-access"), std::nullopt)),
            RenewalWrite::Stored);
        QCOMPARE(waitTask(getTokens()).accessToken, std::optional<QString>("new-access"));
        QVERIFY(!waitTask(getTokens()).refreshToken);
    }

    void signOutDuringTheRenewalsWriteLeavesNoTokens() {
        auto slow = std::make_shared<SlowSecureStore>();
        SharedPreferencesManager::useStores(std::make_shared<JsonPreferenceStore>(prefsFile()),
                                            slow);
        // A QCoro task starts running at once, so the renewal is already under way, held up by the
        // slow store, when the next statement signs out.
        auto renewal =
            writeRenewedTokens(authGeneration(), QString("late-access"), QString("late-refresh"));
        auto signOut = clearAuthStorage(); // starts while the renewal writes
        // Waiting for the sign-out runs the event loop, which moves the renewal forward too. The
        // two writes can thus interleave, and the sign-out has to win.
        waitTask(std::move(signOut));
        // The generation was current when the renewal began, so a check at the start alone would
        // not give this result.
        QCOMPARE(waitTask(std::move(renewal)), RenewalWrite::Superseded);
        // A removed key would pass too, because a null QString equals an empty one.
        QCOMPARE(slow->values.value("access"), QString(""));
        QCOMPARE(slow->values.value("refresh"), QString(""));
    }

    void secureStoreFailureReachesTheCaller() {
        // A locked store must not look like a signed-out member: getTokens() has to throw with the
        // original kind instead of returning empty tokens.
        secure->setFailure(SecureStoreError::Kind::AccessDenied);
        try {
            waitTask(getTokens());
            QFAIL("no failure");
        } catch (const SecureStoreError& e) {
            QCOMPARE(e.kind(), SecureStoreError::Kind::AccessDenied);
        }
    }

    void failedWriteIsAnErrorAndKeepsTheOldValue() {
        QVERIFY(waitTask(SharedPreferencesManager::writePref("username", "budi")));
        // The file's folder cannot be made: a plain file stands where it should be.
        const QString blocked = dir->filePath("blocked");
        QFile blocker(blocked);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto store = std::make_shared<JsonPreferenceStore>(blocked + "/preferences.json");
        SharedPreferencesManager::useStores(store, secure);
        QVERIFY_THROWS_EXCEPTION(PreferenceStoreError,
                                 waitTask(SharedPreferencesManager::writePref("username", "ani")));
        QVERIFY(!store->value("username")); // not kept in memory as if it were stored
        // Goes back to the usable file; the manager would otherwise still hold the store that
        // cannot write.
        reopen();
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<QString>("username")),
                 QString("budi"));
    }

    void unreadableValuesAreDroppedAndTheRestKept() {
        QFile file(prefsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four cases in one file: "username" and "count" are sound, "isLogin" is tagged as text
        // though it is read as a bool, and "color" is a bare number without the type and value
        // object.
        const QByteArray original = "{\"username\":{\"type\":\"text\",\"value\":\"budi\"},"
                                    "\"isLogin\":{\"type\":\"text\",\"value\":\"true\"},"
                                    "\"color\":7,\"count\":{\"type\":\"int\",\"value\":3}}";
        file.write(original);
        file.close();
        reopen();
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<QString>("username")),
                 QString("budi"));
        // Dropped on loading, so it reads as missing and does not raise PrefTypeError.
        QVERIFY(!waitTask(SharedPreferencesManager::readPref<bool>("isLogin")));
        QVERIFY(!waitTask(SharedPreferencesManager::readPref("color")));
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<qint64>("count")), qint64(3));
        QFile aside(prefsFile() + ".damaged");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The copy set aside is the whole original, byte for byte, so the dropped values can still
        // be recovered from it.
        QCOMPARE(aside.readAll(), original);
        // The next write keeps the readable values and leaves the others out.
        QVERIFY(waitTask(SharedPreferencesManager::writePref("theme_mode", "dark")));
        reopen();
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<QString>("username")),
                 QString("budi"));
        QVERIFY(!waitTask(SharedPreferencesManager::readPref("isLogin")));
    }

    // A full disk: the write fails, the previous file stays byte for byte and the value in
    // memory goes back, so the next start reads what was kept.
    void fullDiskKeepsThePreviousFile() {
        SmallFileSystem disk(dir->filePath("small"));
        if (!disk.mounted())
            QSKIP(qPrintable("no file system of its own: " + disk.why()));
        const QString path = disk.path() + "/preferences.json";
        auto store = std::make_shared<JsonPreferenceStore>(path);
        SharedPreferencesManager::useStores(store, secure);
        PrefEntries entries;
        entries.append({QStringLiteral("isLogin"), true});
        entries.append({QStringLiteral("kodePerpustakaan"), QString("AB12")});
        entries.append({QStringLiteral("theme_mode"), QString("light")});
        // Has to happen before the disk is filled: these are the bytes that must survive.
        waitTask(SharedPreferencesManager::writePrefs(entries));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray before = written.readAll();
        written.close();
        QVERIFY(!before.isEmpty());
        QVERIFY(disk.fill());

        QVERIFY_THROWS_EXCEPTION(PreferenceStoreError, waitTask(SharedPreferencesManager::writePref(
                                                           "theme_mode", QString("dark"))));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), before);
        written.close();
        // No half-written temporary file may stay behind. Hidden files are listed too, so one with
        // a leading dot would be noticed.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"filler", "preferences.json"}));
        QCOMPARE(store->value("theme_mode"), std::optional<PrefValue>(QString("light")));
        // Plays the restart by hand, because reopen() would go back to the file outside the small
        // disk.
        SharedPreferencesManager::useStores(std::make_shared<JsonPreferenceStore>(path), secure);
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<bool>("isLogin")), true);
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<QString>("theme_mode")),
                 QString("light"));
    }

    // A file larger than any the application writes is damaged; at most one byte past the cap
    // is read to tell.
    void fileOverTheCapIsKeptAside_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("readable");
        // These two rows pin the limit as inclusive: a file of exactly maxFileBytes is read, one
        // byte more is refused.
        QTest::newRow("at the cap") << JsonPreferenceStore::maxFileBytes << true;
        QTest::newRow("one byte over") << JsonPreferenceStore::maxFileBytes + 1 << false;
        QTest::newRow("200 MB") << qint64(200) * 1024 * 1024 << false;
    }

    void fileOverTheCapIsKeptAside() {
        QFETCH(qint64, size);
        QFETCH(bool, readable);
        // Well-formed up to the cap and past it: only its size is wrong. The large one is left
        // mostly a hole, which costs the test no disk.
        const QByteArray head = "{\"username\":{\"type\":\"text\",\"value\":\"budi\"},\"pad\":{"
                                "\"type\":\"text\",\"value\":\"";
        const QByteArray tail = "\"}}";
        QFile file(prefsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(head);
        // The padding fills what head and tail leave. They take 73 and 3 bytes, so at the cap it
        // is maxFileBytes - 76 bytes. For the 200 MB row left() returns no more than maxFileBytes,
        // and the seek below skips the rest.
        file.write(QByteArray(JsonPreferenceStore::maxFileBytes, 'x')
                       .left(size - head.size() - tail.size()));
        QVERIFY(file.seek(size - tail.size()));
        file.write(tail);
        file.close();
        // Makes sure the row tests the size it names before the result is judged.
        QCOMPARE(QFileInfo(prefsFile()).size(), size);
        reopen();
        const auto username = waitTask(SharedPreferencesManager::readPref<QString>("username"));
        QCOMPARE(username.has_value(), readable);
        QCOMPARE(QFile::exists(prefsFile() + ".damaged"), !readable);
    }

    // Unlike single bad values, a file that does not parse gives up nothing: it reads as empty, is
    // kept aside, and must not stop later writes.
    void damagedFileIsKeptAsideAndReadsEmpty() {
        QFile file(prefsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ not json");
        file.close();
        reopen();
        QVERIFY(!waitTask(SharedPreferencesManager::readPref("username")));
        QVERIFY(QFile::exists(prefsFile() + ".damaged"));
        QVERIFY(waitTask(SharedPreferencesManager::writePref("theme_mode", "dark")));
        reopen();
        QCOMPARE(waitTask(SharedPreferencesManager::readPref<QString>("theme_mode")),
                 QString("dark"));
    }
};

QTEST_MAIN(TstPreferences)
#include "tst_preferences.moc"

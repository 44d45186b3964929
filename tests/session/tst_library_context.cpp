/*
 * Runs a LibraryContext from the global Registry against the fake service and checks what its
 * reload leaves behind. A test stores a library code and id in the preferences, awaits reload()
 * and then compares the context with idPerpustakaanAktif(), which must follow the same state. The
 * request log, the injected delays and drops, and the shared Notifier show how the load behaved on
 * the way. Registry, Notifier and preferences outlive a single test, so the order of steps in
 * init() matters.
 */
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "wait_task.h"

#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "utils/notifier.h"

#include <QSignalSpy>
#include <QTest>

using namespace velmora;

// The active library and its catalogue categories, loaded by the context itself from what the
// sign-in stored.
class TstLibraryContext : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    // Both entries go out in one write, and the wait makes sure they are stored before a following
    // reload() reads them.
    void remember(const QString& kode, const QString& id) {
        PrefEntries entries;
        entries.append({QStringLiteral("kodePerpustakaan"), kode});
        entries.append({QStringLiteral("idPerpustakaan"), id});
        waitTask(SharedPreferencesManager::writePrefs(std::move(entries)));
    }
    LibraryContext& context() { return Registry::global().find<LibraryContext>(); }

private Q_SLOTS:
    // Runs before each test and each data row. The notice is dismissed so that one left by an
    // earlier row cannot satisfy isShown(), and the Registry is emptied before the new context
    // goes in, so no loaded library carries over.
    void init() {
        fake.reset();
        fake.signIn();
        Notifier::instance()->dismiss();
        Registry::global().clear();
        Registry::global().put(std::make_unique<LibraryContext>());
    }
    void cleanup() { Registry::global().clear(); }

    void loadsTheStoredLibraryAndItsCategories() {
        remember(QString::fromLatin1(fake_sample::kLibraryCode),
                 QString::fromLatin1(fake_sample::kLibraryId));
        LibraryContext& library = context();
        // Storing the code and id activates nothing by itself; only the reload does.
        QVERIFY(!idPerpustakaanAktif());
        waitTask(library.reload());
        QCOMPARE(idPerpustakaanAktif(), std::optional<QString>(fake_sample::kLibraryId));
        QCOMPARE(library.nama(), QString::fromUtf8(fake_sample::kLibraryName));
        QVERIFY(library.katalog().has_value());
        QVERIFY(!library.katalog()->isEmpty());
        for (const auto& kategori : *library.katalog())
            QVERIFY(!kategori.deletedAt);
        QCOMPARE(library.katalogTiles().size(), library.katalog()->size());
        QCOMPARE(library.property("nama").toString(), library.nama());

        // A reload forgets the library at once, until the new answer is back.
        auto again = library.reload();
        // Checked before the task is awaited, while the second answer is still outstanding.
        QVERIFY(!idPerpustakaanAktif());
        waitTask(std::move(again));
        QCOMPARE(idPerpustakaanAktif(), std::optional<QString>(fake_sample::kLibraryId));
    }

    void nothingStoredSendsNothing() {
        // Emptied first, so the final check counts only requests made by the reload.
        fake.service().clearLog();
        waitTask(context().reload());
        QVERIFY(!context().hasPerpustakaan());
        QVERIFY(!context().katalog());
        QVERIFY(fake.service().requests().isEmpty());
    }

    // Signing out while the library is on its way: the late answer fills nothing.
    void aClearDropsTheAnswerInFlight() {
        remember(QString::fromLatin1(fake_sample::kLibraryCode),
                 QString::fromLatin1(fake_sample::kLibraryId));
        // The delay holds the answer back long enough for clear() to run between request and
        // answer.
        fake.service().faults().delayMs = 200;
        QSignalSpy changed(&context(), &LibraryContext::perpustakaanChanged);
        auto load = context().reload();
        // Clearing before the request has arrived would test a load that never started, not a late
        // answer.
        QTRY_VERIFY(!fake.service().requests().isEmpty());
        context().clear();
        waitTask(std::move(load));
        QVERIFY(!context().hasPerpustakaan());
        QVERIFY(!context().katalog());
        // Nothing was loaded beforehand, so neither the clear nor the dropped answer may announce
        // a change.
        QCOMPARE(changed.count(), 0);
    }

    void failuresAreNoticed_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<int>("drops");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown code") << "TIDAKADA" << 0 << "Error 404"
                                      << "";
        QTest::newRow("no connection")
            << QString::fromLatin1(fake_sample::kLibraryCode) << 100 << ""
            << "Terjadi kesalahan koneksi";
    }
    void failuresAreNoticed() {
        QFETCH(QString, kode);
        QFETCH(int, drops);
        QFETCH(QString, title);
        QFETCH(QString, message);
        remember(kode, QString::fromLatin1(fake_sample::kLibraryId));
        // Zero leaves the service answering; 100 leaves room for repeated attempts to be dropped
        // too.
        fake.service().faults().dropNext = drops;
        waitTask(context().reload());
        Notifier* notifier = Notifier::instance();
        QTRY_VERIFY(notifier->isShown());
        QCOMPARE(notifier->title(), title);
        // The title is compared in every row, the message only where the row gives one.
        if (!message.isEmpty())
            QCOMPARE(notifier->message(), message);
        QVERIFY(!context().perpustakaan());
        QVERIFY(!idPerpustakaanAktif());
    }
};

QTEST_MAIN(TstLibraryContext)
#include "tst_library_context.moc"

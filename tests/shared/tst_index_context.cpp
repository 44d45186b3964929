/*
 * Drives the loading of the active library against a fake service. A test stores a library code
 * and id as preferences, then looks up IndexController, which starts the load. The outcome is read
 * from LibraryContext, from idPerpustakaanAktif() and, for failures, from the Notifier. The
 * registry and the Notifier are shared by the whole process, so init() resets them before each
 * test or data row, and the preferences must be written before the controller is first looked up.
 */
#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "wait_task.h"

#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "utils/notifier.h"

#include <QTest>

using namespace velmora;

// The active library and its catalogue categories, loaded from the sign-in preferences.
class TstIndexContext : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    // Waits for the write to end, so a controller created right afterwards finds the code and the
    // id together.
    void remember(const QString& kode, const QString& id) {
        PrefEntries entries;
        entries.append({QStringLiteral("kodePerpustakaan"), kode});
        entries.append({QStringLiteral("idPerpustakaan"), id});
        waitTask(SharedPreferencesManager::writePrefs(std::move(entries)));
    }

private Q_SLOTS:
    // The context is put in as a finished object, while the controller is only registered for
    // later creation. No load can therefore begin before a test has stored its preferences.
    void init() {
        fake.reset();
        fake.signIn();
        Notifier::instance()->dismiss();
        Registry::global().clear();
        Registry::global().put(std::make_unique<LibraryContext>());
        Registry::global().lazyPut<IndexController>(true);
    }
    void cleanup() { Registry::global().clear(); }

    void loadsTheLibraryAndItsCategories() {
        remember(QString::fromLatin1(fake_sample::kLibraryCode),
                 QString::fromLatin1(fake_sample::kLibraryId));
        QVERIFY(!idPerpustakaanAktif());
        // A lookup makes nothing: the home tab's controller is the loader.
        QVERIFY(!Registry::global().isCreated<IndexController>());
        IndexController& index = Registry::global().find<IndexController>();
        LibraryContext& library = Registry::global().find<LibraryContext>();
        QTRY_COMPARE(idPerpustakaanAktif(), std::optional<QString>(fake_sample::kLibraryId));
        QCOMPARE(library.nama(), QString::fromUtf8(fake_sample::kLibraryName));
        // Polled for on its own, because the active id being set does not prove that the
        // categories have arrived.
        QTRY_VERIFY(library.katalog().has_value());
        QVERIFY(!library.katalog()->isEmpty());
        for (const auto& kategori : *library.katalog())
            QVERIFY(!kategori.deletedAt);
        // A reload clears the library until it is back; onInit does not wait for it.
        auto reload = index.onInit();
        // Checked before the event loop turns again, so onInit() has to clear the old library
        // before it first suspends.
        QVERIFY(!idPerpustakaanAktif());
        waitTask(std::move(reload));
        QTRY_COMPARE(idPerpustakaanAktif(), std::optional<QString>(fake_sample::kLibraryId));
    }

    void failuresAreNoticed_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<int>("drops");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown code") << "TIDAKADA" << 0 << "Error 404"
                                      << "";
        // Every connection drops: a fixed count could be used up by a late request of the row
        // before, and the chain would then be answered.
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
        // With 0 drops the request is answered and fails on the unknown code; with 100 no answer
        // gets through.
        fake.service().faults().dropNext = drops;
        Registry::global().find<IndexController>();
        Notifier* notifier = Notifier::instance();
        QTRY_VERIFY_WITH_TIMEOUT(notifier->isShown(), 8000);
        QCOMPARE(notifier->title(), title);
        // An empty message column means "not compared", whereas an empty title is a real
        // expectation.
        if (!message.isEmpty())
            QCOMPARE(notifier->message(), message);
        QVERIFY(!Registry::global().find<LibraryContext>().perpustakaan());
        QVERIFY(!idPerpustakaanAktif());
    }
};

QTEST_MAIN(TstIndexContext)
#include "tst_index_context.moc"

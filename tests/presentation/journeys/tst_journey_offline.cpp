// The service cannot be reached: the gate's error dialog, its retry, the offline library and the
// way back through the gate. The validation is aborted at the time-out, so its late answer (a
// refused token renewal here) cannot sign the member out behind the dialog.

#include "journey_account.h"
#include "journey_app.h"
#include "journey_routes.h"
#include "quiet_period.h"

#include "api/api_client.h"
#include "fake_sample_data.h"
#include "presentation/offline/controller/offline_page_controller.h"
#include "presentation/offline_read/controller/offline_read_controller.h"
#include "presentation/splash/controller/splash_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "sql/buku_sqlite.h"
#include "storage/book_file_service.h"

#include "../../fake_service/routes/fake_catalogue_data.h"
#include "wait_task.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace {
// The gate's limit here; the service's delays below (1500 ms) outlast it.
constexpr auto kGateLimit = 1000ms;
} // namespace

class TstJourneyOffline : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    // An earlier online run left this machine with the book's sealed copy and the member's rows:
    // "Laut Bercerita" (stored), "Senja di Kota" (stored elsewhere) and one never opened here.
    void storeBooksOnline(const QString& member) {
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installShellBasics(app.service());
        journey::storeSignIn(app, {}, member);
        QVERIFY(app.startOnHome());
        auto& catalogue = app.service().state<fake_catalogue::CatalogueState>();
        BookFileService& books = Registry::global().find<BookFileService>();
        const QString id = QStringLiteral("buku-1");
        QVERIFY(!waitTask(books.openOnline(catalogue.bookById(id)->assetBukuId(), id)).isEmpty());
        const QString path = waitTask(books.store().fileFor(BookId::from(id)));
        const auto expiry =
            wire::WireDateTime::fromQDateTime(QDateTime::currentDateTime().addDays(5));
        const QList<ModelBukuSql> rows{
            {id,
             member,
             1,
             4,
             expiry,
             "Belum Dibaca",
             {},
             path,
             "Laut Bercerita",
             "Rina Sari",
             "PINJAM"},
            {"buku-9",
             member,
             2,
             9,
             expiry,
             "Belum Selesai",
             {},
             path + ".lain",
             "Senja di Kota",
             "Bayu",
             "SEWA"},
            {"buku-4",
             member,
             1,
             7,
             expiry,
             "Belum Dibaca",
             {},
             std::nullopt,
             "Hanya Koleksi",
             "Dewi",
             "SEWA"},
        };
        for (const ModelBukuSql& row : rows)
            waitTask(insertBukuSQLite(row));
    }

private Q_SLOTS:
    void initTestCase() {
        // The local database and the stored copies of this run only.
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    }

    void dialogRetryOfflineAndBack() {
        // The limit runs from the start, while the first page is still being built: it leaves the
        // request time to reach the service on a loaded machine.
        JourneyApp app(kGateLimit);
        journey::installValidate(app.service());
        journey::installShellBasics(app.service());
        const FakeTokens tokens = app.service().auth().issueTokens(fake_sample::kMemberId);
        app.service().auth().expireAccessTokens();
        app.storePrefs({{QStringLiteral("isLogin"), true},
                        {QStringLiteral("access"), tokens.accessToken},
                        {QStringLiteral("refresh"), tokens.refreshToken}});
        // The validation answers after the gate gave up, and its answer would be a 401 whose
        // renewal the service refuses.
        FakeFaults& faults = app.service().faults();
        faults.pathFilter = QStringLiteral("/auth/validate");
        faults.delayMs = 1500;
        faults.refuseRefresh = true;

        QVERIFY(app.start());
        auto& gate = Registry::global().find<SplashController>();
        QTRY_VERIFY(gate.errorDialogOpen());
        QTRY_VERIFY(app.shows(QStringLiteral("Terjadi kesalahan")));
        QVERIFY(app.shows(QStringLiteral("Sistem sedang dalam pemeliharaan, atau periksa koneksi "
                                         "Anda. Tunggu beberapa saat lalu "
                                         "tekan \"Muat Ulang\", atau Anda ingin masuk ke mode "
                                         "offline? tekan \"Mode Offline\"")));
        QCOMPARE(app.stack(), QStringList{QStringLiteral("/splash")});

        // Long after the answer was due: nothing moved and nothing was cleared.
        quietPeriod(2000);
        QCOMPARE(app.apiRequests(), QStringList{QStringLiteral("POST /auth/validate")});
        QCOMPARE(app.stack(), QStringList{QStringLiteral("/splash")});
        QVERIFY(gate.errorDialogOpen());
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(tokens.accessToken));

        // "Muat Ulang" while the service is still down: the dialog closes, one new validation
        // runs out of time, the dialog opens again.
        QSignalSpy dialog(&gate, &SplashController::errorDialogOpenChanged);
        QVERIFY(app.click(QStringLiteral("muatUlang")));
        QTRY_COMPARE(dialog.count(), 2);
        QVERIFY(gate.errorDialogOpen());
        QCOMPARE(app.apiRequests(), (QStringList{"POST /auth/validate", "POST /auth/validate"}));

        // "Mode Offline": the offline library, without a request.
        QVERIFY(app.click(QStringLiteral("modeOffline")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/offline")});
        QVERIFY(!gate.errorDialogOpen());
        QCOMPARE(app.apiRequests().size(), 2);

        // Back from the offline library: the same gate decides once more; the service is back.
        const FakeTokens fresh = app.service().auth().issueTokens(fake_sample::kMemberId);
        app.storePrefs({{QStringLiteral("access"), fresh.accessToken},
                        {QStringLiteral("refresh"), fresh.refreshToken}});
        faults = FakeFaults();
        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/")});
        QCOMPARE(&Registry::global().find<SplashController>(), &gate);
        QCOMPARE(app.service().count("POST", QStringLiteral("/auth/validate")), 3);
        QCOMPARE(app.service().count("POST", QStringLiteral("/auth/refresh")), 0);
        QCOMPARE(gate.lastUpdatedAt(), QStringLiteral("2024-06-01"));
    }

    // The limit holds for the whole validation: a 401 whose renewal is still running at the
    // limit shows the dialog then, and the renewal's refusal afterwards signs nobody out.
    void renewalPastTheLimitChangesNothing() {
        JourneyApp app(kGateLimit);
        journey::installValidate(app.service());
        journey::installShellBasics(app.service());
        const FakeTokens tokens = app.service().auth().issueTokens(fake_sample::kMemberId);
        app.service().auth().expireAccessTokens();
        app.storePrefs({{QStringLiteral("isLogin"), true},
                        {QStringLiteral("access"), tokens.accessToken},
                        {QStringLiteral("refresh"), tokens.refreshToken}});
        FakeFaults& faults = app.service().faults();
        faults.refreshDelayMs = 1500;
        faults.refuseRefresh = true;

        QVERIFY(app.start());
        auto& gate = Registry::global().find<SplashController>();
        QTRY_VERIFY(gate.errorDialogOpen());
        QTRY_COMPARE(app.service().count("POST", QStringLiteral("/auth/refresh")), 1);

        quietPeriod(2000); // the refusal has come and gone, and moved nothing
        QCOMPARE(app.stack(), QStringList{QStringLiteral("/splash")});
        QVERIFY(gate.errorDialogOpen());
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(tokens.accessToken));
        QCOMPARE(app.service().count("POST", QStringLiteral("/auth/validate")), 1);
    }

    // With the service stopped: the gate's dialog, the stored books, a search, a book read to a
    // new furthest page, closed, and opened again on that page.
    void readStoredBookWithServiceStopped() {
        const QString member = QString::fromLatin1(fake_sample::kMemberId);
        storeBooksOnline(member);

        JourneyApp app(kGateLimit);
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close(); // nothing answers there any more
        apiClient().setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
        const FakeTokens tokens = app.service().auth().issueTokens(member);
        app.storePrefs({{QStringLiteral("isLogin"), true},
                        {QStringLiteral("idUser"), member},
                        {QStringLiteral("access"), tokens.accessToken},
                        {QStringLiteral("refresh"), tokens.refreshToken}});
        QVERIFY(app.start());
        auto& gate = Registry::global().find<SplashController>();
        QTRY_VERIFY(gate.errorDialogOpen());
        QVERIFY(app.click(QStringLiteral("modeOffline")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/offline")});
        QTRY_VERIFY(app.shows(QStringLiteral("Laut Bercerita")));
        QVERIFY(app.shows(QStringLiteral("Senja di Kota")));
        QVERIFY(!app.shows(QStringLiteral("Hanya Koleksi")));
        QVERIFY(app.shows(QStringLiteral("Hal - 1 / 4")));

        // The search is case-sensitive.
        QVERIFY(app.click(QStringLiteral("offlineSearchToggle")));
        QTRY_VERIFY(app.item(QStringLiteral("offlineSearch")));
        QVERIFY(app.type(QStringLiteral("offlineSearch"), QStringLiteral("laut")));
        QTRY_VERIFY(app.item(QStringLiteral("offlineEmpty")));
        QVERIFY(app.type(QStringLiteral("offlineSearch"), QStringLiteral("Laut")));
        QTRY_VERIFY(app.shows(QStringLiteral("Laut Bercerita")));
        QVERIFY(!app.shows(QStringLiteral("Senja di Kota")));

        // The card, its dialog, "Baca": the stored copy opens on page 1.
        auto readerShown = [&app] {
            QTRY_COMPARE(app.route(), QStringLiteral("/offline-read"));
            QTRY_VERIFY_WITH_TIMEOUT(
                app.item("pdfPageView") &&
                    app.item("pdfPageView")->property("currentPageDrawn").toBool(),
                20000); // a loaded machine renders the first page slowly
        };
        auto openBook = [&app, &readerShown] {
            QTRY_VERIFY(app.item(QStringLiteral("offlineBook0")));
            QVERIFY(app.click(QStringLiteral("offlineBook0")));
            QTRY_VERIFY(app.item(QStringLiteral("offlineRead")));
            QVERIFY(app.click(QStringLiteral("offlineRead")));
            readerShown();
        };
        // A search that lands while the dialog is open puts another book in the tapped row:
        // "Baca" still opens the tapped one.
        QTRY_VERIFY(app.item(QStringLiteral("offlineBook0")));
        QVERIFY(app.click(QStringLiteral("offlineBook0")));
        QTRY_VERIFY(app.item(QStringLiteral("offlineRead")));
        // The dialog stops at the width of every other sheet in the wide window.
        QCOMPARE(app.find(QStringLiteral("offlineReadDialog"))->property("width").toReal(), 640.0);
        Registry::global().find<OfflinePageController>().search(QStringLiteral("Senja"));
        QTRY_VERIFY(app.shows(QStringLiteral("Senja di Kota")));
        QVERIFY(app.click(QStringLiteral("offlineRead")));
        readerShown();
        QCOMPARE(Navigator::global().arguments(), QVariant(QStringLiteral("buku-1")));
        QVERIFY(app.shows(QStringLiteral("4 halaman")));
        QVERIFY(app.shows(QStringLiteral("Rina Sari")));
        auto* reader = &Registry::global().find<OfflineReadController>();
        QCOMPARE(reader->currentPage(), 1);

        // A tap on the page hides the bars; two pages on with the keyboard; the bars come back
        // and the reader is left before the save is due.
        QVERIFY(app.click(QStringLiteral("tapMiddle")));
        QTRY_VERIFY(reader->isImmersive());
        QTest::keyClick(&app.window(), Qt::Key_Right);
        QTest::keyClick(&app.window(), Qt::Key_Right);
        QTRY_COMPARE(reader->currentPage(), 3);
        QVERIFY(app.click(QStringLiteral("tapMiddle")));
        QTRY_VERIFY(!reader->isImmersive());
        QTRY_VERIFY(app.item(QStringLiteral("offlineReadAppBar")) &&
                    app.item(QStringLiteral("offlineReadAppBar"))->height() ==
                        app.item(QStringLiteral("offlineReadAppBar"))->implicitHeight() &&
                    app.item(QStringLiteral("offlineReadAppBar"))->implicitHeight() > 0);
        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.stack(), (QStringList{"/offline"}));
        QVERIFY(app.type(QStringLiteral("offlineSearch"), QStringLiteral("Laut")));
        QTRY_VERIFY(!app.shows(QStringLiteral("Senja di Kota")));
        QTRY_VERIFY(app.shows(QStringLiteral("Hal - 3 / 4")));
        const std::optional<ModelBukuSql> row =
            waitTask(getOneBukuSQLite(QStringLiteral("buku-1"), member));
        QCOMPARE(row->lastPageSeen, 3);
        QCOMPARE(row->status, QStringLiteral("Belum Selesai"));

        // Opened again: it lands on page 3.
        openBook();
        reader = &Registry::global().find<OfflineReadController>();
        QTRY_COMPARE(reader->currentPage(), 3);
        QTRY_COMPARE(reader->pdfViewerController()->currentPage(), 3);
        QVERIFY(app.shows(QStringLiteral("3")));
        QCOMPARE(app.service().count("POST", QStringLiteral("/auth/validate")), 0);
    }
};

QTEST_MAIN(TstJourneyOffline)
#include "tst_journey_offline.moc"

// The service cannot be reached: the gate's error dialog, its retry, the offline library and the
// way back through the gate. The validation is aborted at the time-out, so its late answer (a
// refused token renewal here) cannot sign the member out behind the dialog.

#include "journey_app.h"
#include "journey_routes.h"

#include "fake_sample_data.h"
#include "presentation/splash/controller/splash_controller.h"
#include "routes/registry.h"

#include <QSignalSpy>
#include <QTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace {
// The gate's limit here; the service's delays below (1500 ms) outlast it.
constexpr auto kGateLimit = 1000ms;
} // namespace

class TstJourneyOffline : public QObject {
    Q_OBJECT
private slots:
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
        QTest::qWait(2000);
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

        QTest::qWait(2000); // the refusal has come and gone
        QCOMPARE(app.stack(), QStringList{QStringLiteral("/splash")});
        QVERIFY(gate.errorDialogOpen());
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(tokens.accessToken));
        QCOMPARE(app.service().count("POST", QStringLiteral("/auth/validate")), 1);
    }
};

QTEST_MAIN(TstJourneyOffline)
#include "tst_journey_offline.moc"

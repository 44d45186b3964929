// The gate's theme step fails (the stored library colour is unreadable): the decision and the
// error dialog's own theme step both throw, and the member still gets the error dialog with its
// two ways out instead of a splash that waits for ever.
// The service's certificate is refused: the dialog says the connection is not safe, not that
// the member may be offline.

#include "fake_tls_server.h"
#include "journey_app.h"
#include "journey_routes.h"

#include "api/api_client.h"

#include "presentation/splash/controller/splash_controller.h"
#include "routes/registry.h"

#include <QRegularExpression>
#include <QTest>

using namespace velmora;

class TstJourneyGateFault : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unreadableThemeEndsInTheErrorDialog() {
        JourneyApp app;
        journey::installValidate(app.service());
        // A colour stored as a flag: reading it as text throws on every theme step.
        app.storePrefs({{QStringLiteral("isLogin"), true}, {QStringLiteral("color"), true}});

        QVERIFY(app.start());
        auto& gate = Registry::global().find<SplashController>();
        QTRY_VERIFY(gate.errorDialogOpen());
        QTRY_VERIFY(app.shows(QStringLiteral("Terjadi kesalahan")));
        QCOMPARE(app.stack(), QStringList{QStringLiteral("/splash")});
        QVERIFY(app.item(QStringLiteral("muatUlang")));
        QVERIFY(app.item(QStringLiteral("modeOffline")));
        // Nothing stored was touched on the way.
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));

        QVERIFY(app.click(QStringLiteral("modeOffline")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/offline")});
    }

    void refusedCertificateIsNotCalledOffline() {
        JourneyApp app;
        FakeTlsServer untrusted;
        QVERIFY(untrusted.start("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"));
        apiClient().setBaseUrl(untrusted.baseUrl());
        app.storePrefs({{QStringLiteral("isLogin"), true}});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^TLS certificate of .+ refused"));

        QVERIFY(app.start());
        auto& gate = Registry::global().find<SplashController>();
        QTRY_VERIFY(gate.errorDialogOpen());
        const QString expected =
            QString::fromUtf8(kCertificateMessage) +
            QStringLiteral(" Tunggu beberapa saat lalu tekan \"Muat Ulang\", atau Anda ingin "
                           "masuk ke mode offline? tekan \"Mode Offline\"");
        QTRY_VERIFY(app.shows(expected));
        QVERIFY(untrusted.received().isEmpty());
        QVERIFY(app.item(QStringLiteral("muatUlang")));
        QVERIFY(app.item(QStringLiteral("modeOffline")));
    }
};

QTEST_MAIN(TstJourneyGateFault)
#include "tst_journey_gate_fault.moc"

// The gate's theme step fails (the stored library colour is unreadable): the decision and the
// error dialog's own theme step both throw, and the member still gets the error dialog with its
// two ways out instead of a splash that waits for ever.

#include "journey_app.h"
#include "journey_routes.h"

#include "presentation/splash/controller/splash_controller.h"
#include "routes/registry.h"

#include <QTest>

using namespace velmora;

class TstJourneyGateFault : public QObject {
    Q_OBJECT
private slots:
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
};

QTEST_MAIN(TstJourneyGateFault)
#include "tst_journey_gate_fault.moc"

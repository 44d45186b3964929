// A preferences file the application cannot read, in whole or in part, starts with the defaults
// instead of the outage dialog.
// The service's certificate is refused: the dialog says the connection is not safe, not that
// the member may be offline.

#include "fake_tls_server.h"
#include "journey_app.h"
#include "journey_routes.h"

#include "api/api_client.h"

#include "presentation/splash/controller/splash_controller.h"
#include "routes/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace velmora;

class TstJourneyGateFault : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A preferences file that cannot be read, in whole or in part, is no outage: the values that
    // cannot be read count as never written and the gate reaches its first screen.
    void unreadablePreferencesStartWithDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("folder");
        QTest::newRow("colour stored as a flag")
            << QByteArray(R"({"isLogin":{"type":"bool","value":false},)"
                          R"("color":{"type":"bool","value":true}})")
            << false;
        QTest::newRow("sign-in flag stored as text")
            << QByteArray(R"({"isLogin":{"type":"text","value":"true"}})") << false;
        QTest::newRow("colour stored as a number")
            << QByteArray(R"({"color":{"type":"int","value":5}})") << false;
        QTest::newRow("text tag over a number")
            << QByteArray(R"({"color":{"type":"text","value":5}})") << false;
        QTest::newRow("untagged values")
            // Escaped: moc misreads a '#' inside a raw string.
            << QByteArray(
                   "{\"color\":\"#2b57ae\",\"isLogin\":true}") // NOLINT(modernize-raw-string-literal)
            << false;
        QTest::newRow("unknown tag")
            << QByteArray(R"({"isLogin":{"type":"boolean","value":true}})") << false;
        QTest::newRow("tag without a value")
            << QByteArray(R"({"isLogin":{"type":"bool"}})") << false;
        QTest::newRow("not an object") << QByteArray("[1,2,3]") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("random bytes") << QByteArray::fromHex("8f00d1e2ff7b22ab0c9e") << false;
        QTest::newRow("a folder in its place") << QByteArray() << true;
    }

    void unreadablePreferencesStartWithDefaults() {
        QFETCH(QByteArray, file);
        QFETCH(bool, folder);
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        if (folder) {
            QVERIFY(QDir().mkpath(app.prefsFilePath()));
        } else {
            QFile stored(app.prefsFilePath());
            QVERIFY(stored.open(QIODevice::WriteOnly));
            QCOMPARE(stored.write(file), file.size());
            stored.close();
        }

        QVERIFY(app.start());
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        QVERIFY(!Registry::global().find<SplashController>().errorDialogOpen());
        QVERIFY(!app.shows(QStringLiteral("Terjadi kesalahan")));
        // What could not be read is kept for inspection.
        QVERIFY(QFileInfo::exists(app.prefsFilePath() + QStringLiteral(".damaged")));
    }

    // A member without a pointer answers the dialog by keys alone: it holds the focus once open,
    // Tab and Shift+Tab go round its two buttons and nowhere else, Return presses the one reached.
    void errorDialogAnswersKeysAlone() {
        JourneyApp app;
        journey::installValidate(app.service());
        app.storePrefs({{QStringLiteral("isLogin"), true}, {QStringLiteral("color"), true}});
        QVERIFY(app.start());
        auto& gate = Registry::global().find<SplashController>();
        QTRY_VERIFY(gate.errorDialogOpen());
        QObject* dialog = nullptr;
        QTRY_VERIFY((dialog = app.find(QStringLiteral("splashErrorDialog"))) &&
                    dialog->property("opened").toBool());
        auto* shown = dialog->property("contentItem").value<QQuickItem*>()->parentItem();
        const auto inDialog = [&app, shown] {
            QQuickItem* focused = app.window().activeFocusItem();
            return focused && shown->isAncestorOf(focused);
        };
        QTRY_VERIFY(app.window().activeFocusItem() == shown || inDialog());

        QStringList reached;
        for (int i = 0; i < 4; ++i) {
            app.pressKey(Qt::Key_Tab);
            QVERIFY(inDialog());
            reached.append(app.focusedName());
        }
        QCOMPARE(reached,
                 (QStringList{QStringLiteral("muatUlang"), QStringLiteral("modeOffline"),
                              QStringLiteral("muatUlang"), QStringLiteral("modeOffline")}));
        app.pressKey(Qt::Key_Backtab);
        QCOMPARE(app.focusedName(), QStringLiteral("muatUlang"));
        app.pressKey(Qt::Key_Tab);
        app.pressKey(Qt::Key_Return);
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

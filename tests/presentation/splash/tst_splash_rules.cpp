// The start-up gate's rule: an update is due only for a newer code of this platform.

#include "api/json/wire_fields.h"
#include "presentation/splash/controller/splash_controller.h"

#include <QTest>

using namespace velmora;

class TstSplashRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void updateIsDueOnlyForANewerMacosCode_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("due");
        // The rows rest on the running app's code being 1: 2 is newer, 1 equal, 0 older. Raising
        // that code means raising these numbers too.
        QTest::newRow("newer") << R"({"version":{"macos":{"versionCode":2}}})" << true;
        QTest::newRow("equal") << R"({"version":{"macos":{"versionCode":1}}})" << false;
        QTest::newRow("older") << R"({"version":{"macos":{"versionCode":0}}})" << false;
        // Codes of 9 would be newer, but they belong to other platforms and must not count.
        QTest::newRow("other platforms only")
            << R"({"version":{"android":{"versionCode":9},"iOS":{"versionCode":9}}})" << false;
        // A version name alone never makes an update due; only the number is compared.
        QTest::newRow("no code") << R"({"version":{"macos":{"versionName":"9.0.0"}}})" << false;
        QTest::newRow("no version") << R"({})" << false;
    }
    void updateIsDueOnlyForANewerMacosCode() {
        QFETCH(QString, result);
        QFETCH(bool, due);
        // Starts from JSON text, so the rows with missing levels also cover how absent fields are
        // read.
        const auto validate = wire::read<AuthValidate>(wire::Json::parse(result.toStdString()));
        QCOMPARE(SplashController::checkUpdateStatus(validate), due);
    }
};

QTEST_GUILESS_MAIN(TstSplashRules)
#include "tst_splash_rules.moc"

// The entry routine puts the first screen on the window before anything waits on the keychain,
// the disk or the network: the start-up gate decides, and the book sweeps run, from the window's
// first frame on.

#include "api/api_client.h"
#include "presentation/splash/controller/splash_controller.h"
#include "routes/registry.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "storage/book_file_service.h"
#include "utils/first_frame.h"
#include "velmora_app.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// Counts the keychain reads.
class CountingSecureStore : public MemorySecureStore {
public:
    int reads = 0;
    QCoro::Task<std::optional<QString>> read(QString key) override {
        ++reads;
        return MemorySecureStore::read(std::move(key));
    }
};

} // namespace

class TstEntryFirstFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void keychainDiskAndGateWaitForTheFirstFrame() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qputenv("TMPDIR", dir.path().toLocal8Bit());
        const QString leftOver =
            dir.filePath(QStringLiteral(".") + BookFileService::viewerTempPrefix + "x.pdf");
        QFile file(leftOver);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto secure = std::make_shared<CountingSecureStore>();
        SharedPreferencesManager::useStores(
            std::make_shared<JsonPreferenceStore>(dir.filePath(QStringLiteral("prefs.json"))),
            secure);

        QTcpServer closed; // the validation goes nowhere
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        apiClient().setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
        closed.close();

        QQmlEngine engine;
        QQuickWindow window;
        window.resize(1280, 800);
        window.show();
        // Taken when the first frame is on the screen, after every turn of the event loop
        // before it; connected before the app's own handlers, so it runs first.
        std::optional<int> readsAtFirstFrame;
        bool leftOverAtFirstFrame = false;
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&] {
                readsAtFirstFrame = secure->reads;
                leftOverAtFirstFrame = QFile::exists(leftOver);
            },
            Qt::SingleShotConnection);
        QVERIFY(velmora::appMain(engine, window));
        // The app holds its work until the first frame, or a second at most for a window that
        // never draws (that limit is the hold's own test). Held longer here, so the frame comes
        // first however slowly this machine draws it.
        QVERIFY(FirstFrame::held());
        FirstFrame::hold(std::chrono::minutes(1));

        // The first screen is built; nothing has reached the keychain or the disk yet.
        auto& gate = Registry::global().find<SplashController>();
        QVERIFY(gate.gateState() == ButtonState::Enable);

        QTRY_VERIFY_WITH_TIMEOUT(readsAtFirstFrame.has_value(), 30000);
        QCOMPARE(*readsAtFirstFrame, 0);
        QVERIFY(leftOverAtFirstFrame);
        QTRY_VERIFY(gate.gateState() == ButtonState::Loading);
        QTRY_VERIFY(secure->reads > 0); // the stored sign-in, for the validation
        QTRY_VERIFY(!QFile::exists(leftOver));
    }
};

QTEST_MAIN(TstEntryFirstFrame)
#include "tst_entry_first_frame.moc"

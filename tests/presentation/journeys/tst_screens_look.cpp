// Each screen of the sign-in road in a compact and an expanded window: it builds without QML
// errors and fits the window. With VELMORA_SCREENSHOT_DIR set, the frames are saved as PNG for
// a look by eye.

#include "journey_app.h"
#include "journey_routes.h"

#include "presentation/auth_user/controller/auth_user_controller.h"
#include "presentation/splash/controller/splash_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "theme/theme_controller.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

// Filled by watchMessages while the screens run and checked at the end of each shoot. It is never
// cleared, so a message logged between two shoots fails the next one, and one logged early fails
// every later one too.
QStringList g_qmlProblems;
// The handler that was installed before watchMessages. Messages are passed on to it so that they
// still reach the test log.
QtMessageHandler g_previous = nullptr;

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only these screens' own files count; images the fake service does not serve are not their
    // fault.
    static const QRegularExpression own(QStringLiteral(
        "qrc:/Velmora/(presentation/(splash|update|auth_[a-z_]+)|shared/profil_akademik)/"));
    // The path is looked for in the message text, not in the context. A text naming
    // qrc:/Velmora/presentation/auth_user/ counts, while one naming another folder of presentation
    // is only passed on.
    if (type >= QtWarningMsg && message.contains(own) &&
        !message.contains(QLatin1String("Error transferring")))
        g_qmlProblems.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

// One test takes a single app along the road, calling shoot at each stop. shoot is not a slot, so
// Qt Test does not run it as a test of its own.
class TstScreensLook : public QObject {
    Q_OBJECT

    // Light and dark, compact and expanded.
    void shoot(JourneyApp& app, const QString& name) {
        // The wide size comes last, so each shoot leaves the window at 1280x800, the size the app
        // starts with, for the clicks and typing that follow.
        const QList<QSize> sizes{QSize(400, 640), QSize(1280, 800)};
        ThemeController& theme = Registry::global().find<ThemeController>();
        const bool wasDark = theme.isDark();
        for (const bool dark : {false, true}) {
            theme.setDark(dark);
            // The colours move to the new theme over a short animation.
            QTRY_VERIFY(theme.colors() == theme.palette());
            for (const QSize size : sizes) {
                app.window().resize(size);
                QVERIFY(app.waitForFrame());
                const QImage frame = app.window().grabWindow();
                // The grab is in device pixels: at a ratio of 2, the 400x640 window must give an
                // 800x1280 image.
                QCOMPARE(frame.size(), size * app.window().devicePixelRatio());
                const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
                if (!dir.isEmpty()) {
                    QDir().mkpath(dir);
                    // Each call gives four files, such as splash-dark-400x640.png, so the name
                    // must differ between calls or the frames are overwritten.
                    frame.save(
                        QStringLiteral("%1/%2-%3-%4x%5.png")
                            .arg(dir, name, dark ? QStringLiteral("dark") : QStringLiteral("light"))
                            .arg(size.width())
                            .arg(size.height()));
                }
            }
        }
        // Puts back the theme found on entry, so that one screen's frames do not decide the theme
        // of the next steps.
        theme.setDark(wasDark);
        QVERIFY2(g_qmlProblems.isEmpty(), qPrintable(g_qmlProblems.join(u'\n')));
    }

private Q_SLOTS:
    // Runs once before everyScreen, so the handler is in place before the app is built and
    // start-up messages are caught too.
    void initTestCase() { g_previous = qInstallMessageHandler(watchMessages); }

    void everyScreen() {
        JourneyApp app(1500ms);
        journey::installLibraryLookup(app.service());
        // The answers are registered before the app starts. CD34 from this list is the text
        // awaited on the search screen below.
        app.service().route(
            "GET", QStringLiteral("/perpustakaan/publik"),
            [](FakeRequest&) {
                return FakeResponse::result(
                    {{"listPerpustakaan",
                      {journey::libraryL(),
                       {{"id", "lib-2"}, {"kode", "CD34"}, {"nama", "Perpustakaan Dua"}}}}});
            },
            FakeAccess::Open);
        app.service().route(
            "GET", QStringLiteral("/fakultas/perpustakaan/:id"),
            [](FakeRequest&) {
                return FakeResponse::result(
                    {{"listFakultas",
                      {{{"nama", "Teknik"}, {"programStudi", {{{"nama", "Informatika"}}}}}}}});
            },
            FakeAccess::Open);
        // No validation answers in time: the splash, then its error dialog.
        app.service().faults().pathFilter = QStringLiteral("/auth/validate");
        // Set before start, so that the first validation already meets the delay. It is not reset
        // later in the test.
        app.service().faults().delayMs = 5000;
        QVERIFY(app.start(QSize(1280, 800)));
        // Checked at once, without waiting: the first frames must show the splash before its
        // dialog opens. The QTRY_VERIFY after them waits for the dialog.
        QVERIFY(!Registry::global().find<SplashController>().errorDialogOpen());
        QVERIFY(app.shows(QStringLiteral("Versi 1.0.0")));
        shoot(app, QStringLiteral("splash"));
        QTRY_VERIFY(Registry::global().find<SplashController>().errorDialogOpen());
        shoot(app, QStringLiteral("splash-error"));

        Navigator::global().offAllNamed(QStringLiteral("/update"));
        shoot(app, QStringLiteral("update"));

        Navigator::global().offAllNamed(QStringLiteral("/auth-library"));
        QTRY_VERIFY(app.item(QStringLiteral("kodeField")));
        // A code the lookup is expected to refuse, so that the frames show the screen with its
        // error text.
        QVERIFY(app.type(QStringLiteral("kodeField"), QStringLiteral("XX99")));
        QVERIFY(app.click(QStringLiteral("lanjut")));
        QTRY_VERIFY(app.shows(QStringLiteral("Kode tidak ditemukan")));
        shoot(app, QStringLiteral("auth-library"));

        QVERIFY(app.click(QStringLiteral("cariKode")));
        // The click only starts the search. Waiting for a row's text keeps the frames from showing
        // an unfilled list.
        QTRY_VERIFY(app.shows(QStringLiteral("Kode: CD34")));
        shoot(app, QStringLiteral("auth-cari-kode"));

        QVERIFY(app.click(QStringLiteral("baris-0")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        QVERIFY(app.type(QStringLiteral("usernameField"), QStringLiteral("budi")));
        shoot(app, QStringLiteral("auth-user"));

        // Recovery is opened and left through the controller, without a click. The form must be
        // back before buatAkun can be found, hence the wait below.
        Registry::global().find<AuthUserController>().openRecovery();
        shoot(app, QStringLiteral("auth-user-lupa"));
        Registry::global().find<AuthUserController>().backToSignIn();

        QTRY_VERIFY(app.item(QStringLiteral("buatAkun")));
        QVERIFY(app.click(QStringLiteral("buatAkun")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-register"));
        // Chosen before the frames are taken, so that they show the form with this choice made.
        Registry::global().find<AuthUserController>().profilAkademik()->setCivitas(
            QStringLiteral("Mahasiswa"));
        QVERIFY(app.type(QStringLiteral("passwordField"), QStringLiteral("rahasia")));
        shoot(app, QStringLiteral("auth-register"));
    }
};

QTEST_MAIN(TstScreensLook)
#include "tst_screens_look.moc"

// A returning member: a valid token goes straight to the shell, an expired one is renewed once,
// a refused renewal ends on the library selection with the sign-in cleared.

#include "journey_account.h"
#include "journey_app.h"
#include "journey_routes.h"

#include "fake_sample_data.h"
#include "presentation/splash/controller/splash_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "utils/app_info.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace velmora;

namespace {

// The gate's own requests, in order (the shell's calls are left out).
QStringList gateRequests(const JourneyApp& app) {
    QStringList out;
    for (const QString& request : app.apiRequests()) {
        if (request.endsWith(QLatin1String("/auth/validate")) ||
            request.endsWith(QLatin1String("/auth/refresh")))
            out.append(request);
    }
    return out;
}

// What the offline library's back button does: "/splash" again, whose gate decides once more by
// itself.
void runGateAgain() {
    Navigator::global().offAllNamed(QStringLiteral("/splash"));
}

} // namespace

class TstJourneyReturning : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validRenewedRefused() {
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        journey::installLogin(app.service());
        journey::installShellBasics(app.service());
        const FakeTokens first = journey::storeSignIn(
            app, {{QStringLiteral("kodePerpustakaan"), QStringLiteral("AB12")}});

        // A valid token: straight to the shell, the validation carrying it.
        QVERIFY(app.startOnHome());
        QCOMPARE(gateRequests(app), QStringList{QStringLiteral("POST /auth/validate")});
        QCOMPARE(app.service().requests("POST", QStringLiteral("/auth/validate")).first().bearer(),
                 first.accessToken);

        // The token expired: one renewal, the validation replayed with the new token.
        app.service().auth().expireAccessTokens();
        app.service().clearLog();
        runGateAgain();
        QTRY_COMPARE(gateRequests(app).size(), 3);
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/")});
        QCOMPARE(gateRequests(app),
                 (QStringList{"POST /auth/validate", "POST /auth/refresh", "POST /auth/validate"}));
        const QString renewed = app.pref(QStringLiteral("access")).toString();
        QVERIFY(renewed != first.accessToken);
        QCOMPARE(app.service().auth().memberForAccess(renewed),
                 std::optional<QString>(fake_sample::kMemberId));
        const auto validations = app.service().requests("POST", QStringLiteral("/auth/validate"));
        QCOMPARE(validations.at(0).bearer(), first.accessToken);
        QCOMPARE(validations.at(1).bearer(), renewed);
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));

        // The renewal is refused: signed out locally, back at the library selection with the
        // code kept; no error dialog.
        app.service().auth().expireAccessTokens();
        app.service().faults().refuseRefresh = true;
        app.service().clearLog();
        runGateAgain();
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        QTRY_COMPARE(app.pref(QStringLiteral("isLogin")), QVariant(false));
        QCOMPARE(gateRequests(app), (QStringList{"POST /auth/validate", "POST /auth/refresh"}));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(QString()));
        QCOMPARE(app.pref(QStringLiteral("refresh")), QVariant(QString()));
        QCOMPARE(app.pref(QStringLiteral("kodePerpustakaan")), QVariant(QStringLiteral("AB12")));
        QVERIFY(!Registry::global().find<SplashController>().errorDialogOpen());
        QTRY_VERIFY(app.item(QStringLiteral("kodeField")));
        QCOMPARE(app.item(QStringLiteral("kodeField"))->property("text").toString(),
                 QStringLiteral("AB12"));
        QCOMPARE(app.item(QStringLiteral("lanjut"))->property("buttonState").toInt(),
                 int(ButtonState::Enable));

        // A newer release: the update screen, whatever the sign-in; "Perbarui Sekarang" opens
        // the download page and stays, "Perbarui Nanti" goes on by the sign-in state.
        UrlRecorder browser(QStringLiteral("https"));
        app.service().faults().refuseRefresh = false;
        journey::installValidate(app.service(), 2);
        app.service().clearLog();
        runGateAgain();
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/update")});
        QTRY_VERIFY(app.shows(QStringLiteral("Versi terbaru dari Velmora telah tersedia!")));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(app.click(QStringLiteral("perbaruiSekarang")));
            QTRY_COMPARE(browser.opened.size(), i + 1);
        }
        QCOMPARE(browser.opened.last(), QUrl(AppInfo::webUrl() + QStringLiteral("/unduh")));
        QCOMPARE(app.route(), QStringLiteral("/update"));
        QVERIFY(app.click(QStringLiteral("perbaruiNanti")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        QCOMPARE(gateRequests(app), QStringList{QStringLiteral("POST /auth/validate")});
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
};

QTEST_MAIN(TstJourneyReturning)
#include "tst_journey_returning.moc"

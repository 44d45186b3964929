// The member sends the registration form and goes back to the sign-in page before the answer
// arrives: the accepted registration is still reported, on the page they are on, and the next
// visit to the form shows an empty form, not the old success dialog.

#include "journey_app.h"
#include "journey_routes.h"

#include "presentation/auth_user/controller/auth_user_controller.h"
#include "routes/registry.h"

#include <QTest>

using namespace velmora;

namespace {

bool dialogShown(JourneyApp& app) {
    QObject* dialog = app.find(QStringLiteral("registerSuksesDialog"));
    return dialog && dialog->property("visible").toBool();
}

} // namespace

class TstJourneyRegisterLeft : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void successAfterLeavingTheForm() {
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        app.service().route(
            "GET", QStringLiteral("/fakultas/perpustakaan/:id"),
            [](FakeRequest&) {
                return FakeResponse::result(
                    {{"listFakultas",
                      {{{"nama", "Teknik"}, {"programStudi", {{{"nama", "Informatika"}}}}}}}});
            },
            FakeAccess::Open);
        app.service().route(
            "POST", QStringLiteral("/auth/register"),
            [](FakeRequest&) {
                return FakeResponse::result({{"user", {{"id", "u-9"}}}}, 201);
            },
            FakeAccess::Open);

        QVERIFY(app.start());
        QTRY_VERIFY(app.item(QStringLiteral("kodeField")));
        QVERIFY(app.type(QStringLiteral("kodeField"), QStringLiteral("AB12")));
        QVERIFY(app.pressEnter(QStringLiteral("kodeField")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        auto& user = Registry::global().find<AuthUserController>();
        QTRY_VERIFY(app.item(QStringLiteral("buatAkun")));
        QVERIFY(app.click(QStringLiteral("buatAkun")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-register"));

        QTRY_VERIFY(app.item(QStringLiteral("usernameField")));
        QVERIFY(app.type(QStringLiteral("usernameField"), QStringLiteral("budi")));
        QVERIFY(app.type(QStringLiteral("namaField"), QStringLiteral("Budi Santoso")));
        QVERIFY(app.choose(QStringLiteral("choice-Profil Akademik"), QStringLiteral("Mahasiswa")));
        QTRY_VERIFY(app.item(QStringLiteral("nomor")));
        QVERIFY(app.type(QStringLiteral("nomor"), QStringLiteral("12345")));
        QTRY_VERIFY(app.choose(QStringLiteral("choice-Fakultas"), QStringLiteral("Teknik")));
        QTRY_VERIFY(
            app.choose(QStringLiteral("choice-Program Studi"), QStringLiteral("Informatika")));
        QVERIFY(app.type(QStringLiteral("tahunMasuk"), QStringLiteral("2021")));
        QVERIFY(app.type(QStringLiteral("emailField"), QStringLiteral("budi@contoh.ac.id")));
        QVERIFY(app.type(QStringLiteral("passwordField"), QStringLiteral("Rahasia1!")));
        QVERIFY(app.type(QStringLiteral("passwordConfirmField"), QStringLiteral("Rahasia1!")));
        QCOMPARE(stateName(user.registerState()), QStringLiteral("enable"));

        // Sent, and left at once; the service answers once the member is back on sign-in.
        FakeFaults& faults = app.service().faults();
        faults.pathFilter = QStringLiteral("/auth/register");
        faults.delayMs = 800;
        QVERIFY(app.click(QStringLiteral("buatAkun")));
        QTRY_COMPARE(stateName(user.registerState()), QStringLiteral("loading"));
        // The form's own "Kembali" waits with the request; the app bar's back does not.
        QVERIFY(!app.item(QStringLiteral("kembali"))->isEnabled());
        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));

        QTRY_VERIFY(app.shows(AuthUserController::registeredElsewhereText));
        QCOMPARE(app.service().count("POST", QStringLiteral("/auth/register")), 1);
        QCOMPARE(app.route(), QStringLiteral("/auth-user"));
        QVERIFY(!user.registerSuksesOpen());
        QCOMPARE(app.fieldText(QStringLiteral("usernameField")), QString());

        // The next visit: an empty form and no dialog left over from the last one.
        QVERIFY(app.click(QStringLiteral("buatAkun")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-register"));
        QTRY_VERIFY(app.item(QStringLiteral("namaField")));
        QCOMPARE(app.fieldText(QStringLiteral("namaField")), QString());
        QVERIFY(!dialogShown(app));
        QVERIFY(!user.registerSuksesOpen());
    }
};

QTEST_MAIN(TstJourneyRegisterLeft)
#include "tst_journey_register_left.moc"

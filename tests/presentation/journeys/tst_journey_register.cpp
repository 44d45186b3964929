// From a library's sign-in page: registration with the academic profile (a refusal, then the
// account), and password recovery (a refusal, then the confirmation).

#include "journey_app.h"
#include "journey_routes.h"

#include "fake_auth.h"
#include "presentation/auth_user/controller/auth_user_controller.h"
#include "routes/registry.h"

#include <QTest>

using namespace velmora;

// Drives the sign-in page's two side paths against a fake service, in one long test whose steps
// each start from the state the step before left. A library code leads to the sign-in page, from
// there registration is refused once and then accepted, and recovery goes the same way. One
// controller holds the form state throughout, so the test reads the screen and that controller
// side by side. The requests the service recorded are compared at the end, once both paths are
// done.
class TstJourneyRegister : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registrationAndRecovery() {
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        // Two faculties, one of them without study programmes; the form is filled from the first,
        // "Teknik".
        app.service().route(
            "GET", QStringLiteral("/fakultas/perpustakaan/:id"),
            [](FakeRequest&) {
                return FakeResponse::result(
                    {{"listFakultas",
                      {{{"nama", "Teknik"},
                        {"programStudi", {{{"nama", "Informatika"}}, {{"nama", "Sipil"}}}}},
                       {{"nama", "Hukum"}, {"programStudi", wire::Json::array()}}}}});
            },
            FakeAccess::Open);
        int registrations = 0;
        app.service().route(
            "POST", QStringLiteral("/auth/register"),
            [&registrations](FakeRequest&) {
                // The counter outlives each call, so the same route answers differently: the first
                // request sees 0 and gets the 400 with two messages, the second sees 1 and gets
                // the 201.
                if (registrations++ == 0)
                    return FakeResponse::error(
                        400, wire::Json{"Username sudah digunakan", "Email sudah digunakan"});
                return FakeResponse::result({{"user", {{"id", "u-9"}}}}, 201);
            },
            FakeAccess::Open);
        int recoveries = 0;
        app.service().route(
            "POST", QStringLiteral("/auth/forgot-password"),
            [&recoveries](FakeRequest&) {
                if (recoveries++ == 0)
                    return FakeResponse::error(404, "Email tidak terdaftar");
                return FakeResponse::result(wire::Json::object());
            },
            FakeAccess::Open);

        // The routes have to be in place by now: starting the app already sends POST
        // /auth/validate, the first entry of the request list checked at the end.
        QVERIFY(app.start());
        QTRY_VERIFY(app.item(QStringLiteral("kodeField")));
        QVERIFY(app.type(QStringLiteral("kodeField"), QStringLiteral("AB12")));
        QVERIFY(app.pressEnter(QStringLiteral("kodeField")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        auto& user = Registry::global().find<AuthUserController>();
        QTRY_VERIFY(app.item(QStringLiteral("usernameField")));
        QVERIFY(app.type(QStringLiteral("usernameField"), QStringLiteral("budi")));
        QVERIFY(app.type(QStringLiteral("passwordField"), QStringLiteral("rahasia1")));

        // The registration page shares the sign-in page's controller and what was typed there.
        QVERIFY(app.click(QStringLiteral("buatAkun")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-register"));
        // Compares addresses, not contents: the same instance must serve both pages, and the
        // reference taken above is used until the end of the test.
        QCOMPARE(&Registry::global().find<AuthUserController>(), &user);
        QTRY_COMPARE(app.fieldText(QStringLiteral("usernameField")), QStringLiteral("budi"));
        QCOMPARE(app.fieldText(QStringLiteral("passwordField")), QStringLiteral("rahasia1"));
        QVERIFY(app.shows(QStringLiteral("Password harus mengandung huruf besar (A-Z)")));
        QCOMPARE(stateName(user.registerState()), QStringLiteral("disable"));

        QVERIFY(app.type(QStringLiteral("namaField"), QStringLiteral("Budi Santoso")));
        QVERIFY(app.choose(QStringLiteral("choice-Profil Akademik"), QStringLiteral("Mahasiswa")));
        QTRY_VERIFY(app.item(QStringLiteral("nomor")));
        // The blanks around the number are deliberate: the request body below expects "12345"
        // without them.
        QVERIFY(app.type(QStringLiteral("nomor"), QStringLiteral(" 12345 ")));
        // Retried as a whole, because the choices come from the faculty request and may not have
        // arrived yet.
        QTRY_VERIFY(app.choose(QStringLiteral("choice-Fakultas"), QStringLiteral("Teknik")));
        // "Informatika" belongs to "Teknik" in the answer above, so the faculty has to be chosen
        // first.
        QTRY_VERIFY(
            app.choose(QStringLiteral("choice-Program Studi"), QStringLiteral("Informatika")));
        QVERIFY(app.type(QStringLiteral("tahunMasuk"), QStringLiteral("2021")));
        QVERIFY(app.type(QStringLiteral("emailField"), QStringLiteral("budi@contoh.ac.id")));
        // Typing replaces what the field held: the hash expected below is that of "Rahasia1!"
        // alone, with nothing left of "rahasia1".
        QVERIFY(app.type(QStringLiteral("passwordField"), QStringLiteral("Rahasia1!")));
        QVERIFY(!app.shows(QStringLiteral("Password harus mengandung huruf besar (A-Z)")));
        // One character short of the password (no "!"), so only the confirmation keeps the button
        // disabled.
        QVERIFY(app.type(QStringLiteral("passwordConfirmField"), QStringLiteral("Rahasia1")));
        QVERIFY(app.shows(QStringLiteral("Konfirmasi password tidak cocok")));
        QCOMPARE(stateName(user.registerState()), QStringLiteral("disable"));
        QVERIFY(app.type(QStringLiteral("passwordConfirmField"), QStringLiteral("Rahasia1!")));
        QCOMPARE(stateName(user.registerState()), QStringLiteral("enable"));

        // Refused, in a window too short for the whole form: the box at its top scrolls into
        // view with both messages, one per line; the button stays usable.
        app.window().resize(1280, 640);
        // The window system may apply the new size later; clicking before that would test the tall
        // window.
        QTRY_COMPARE(app.window().height(), 640);
        QVERIFY(app.click(QStringLiteral("buatAkun")));
        QTRY_VERIFY(user.isRegisterError());
        QCOMPARE(user.registerErrorText(),
                 QStringLiteral("Username sudah digunakan\nEmail sudah digunakan"));
        QTRY_VERIFY(app.inView(QStringLiteral("registerErrorBox")));
        // Still enabled with the form untouched, which lets the next click send the same data
        // again.
        QCOMPARE(stateName(user.registerState()), QStringLiteral("enable"));

        // Accepted: the dialog, then back on the sign-in page with the fields emptied.
        QVERIFY(app.click(QStringLiteral("buatAkun")));
        QTRY_VERIFY(user.registerSuksesOpen());
        QTRY_VERIFY(app.shows(QStringLiteral("Akun Berhasil Dibuat")));
        QCOMPARE(app.route(), QStringLiteral("/auth-register"));
        QVERIFY(app.click(QStringLiteral("mengerti")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        QTRY_COMPARE(app.fieldText(QStringLiteral("usernameField")), QString());
        QCOMPARE(app.fieldText(QStringLiteral("passwordField")), QString());
        QCOMPARE(stateName(user.loginState()), QStringLiteral("disable"));

        const auto bodies = app.service().requests("POST", QStringLiteral("/auth/register"));
        QCOMPARE(bodies.size(), 2);
        // Compared byte for byte, so key order and spacing count. The password travels as its
        // SHA-256 hex, the confirmation is not sent, and the number of a "Mahasiswa" goes out as
        // "nim".
        const QByteArray expected =
            QByteArray(R"({"username":"budi","email":"budi@contoh.ac.id","password":")") +
            FakeAuth::sha256Hex(QStringLiteral("Rahasia1!")).toLatin1() +
            QByteArray(R"(","nama":"Budi Santoso","kodePerpustakaan":"AB12","profil":{)"
                       R"("civitas":"Mahasiswa","nim":"12345","programStudi":)"
                       R"("Informatika","fakultas":"Teknik","tahunMasuk":"2021"}})");
        QCOMPARE(bodies.at(1).body, expected);

        // Password recovery: the e-mail test, a refusal under the field, then the confirmation.
        QVERIFY(app.click(QStringLiteral("lupaPassword")));
        QTRY_VERIFY(app.item(QStringLiteral("emailField")));
        QVERIFY(app.type(QStringLiteral("emailField"), QStringLiteral("budi@contoh")));
        QCOMPARE(stateName(user.forgotState()), QStringLiteral("disable"));
        QVERIFY(app.type(QStringLiteral("emailField"), QStringLiteral("budi@contoh.ac.id")));
        QCOMPARE(stateName(user.forgotState()), QStringLiteral("enable"));
        QVERIFY(app.click(QStringLiteral("kirim")));
        QTRY_VERIFY(user.isForgotError());
        QVERIFY(app.shows(QStringLiteral("Email tidak terdaftar")));
        // Unlike registration, a refusal here disables the button until the field is edited;
        // typing the same address again is enough.
        QCOMPARE(stateName(user.forgotState()), QStringLiteral("disable"));
        QVERIFY(app.type(QStringLiteral("emailField"), QStringLiteral("budi@contoh.ac.id")));
        QVERIFY(!user.isForgotError());
        // Enter submits as the button does; this is the second request, so the service accepts it.
        QVERIFY(app.pressEnter(QStringLiteral("emailField")));
        QTRY_VERIFY(app.shows(QStringLiteral("Cek Email Anda")));
        QCOMPARE(user.form(), AuthUserController::Form::RecoverySent);
        QVERIFY(app.click(QStringLiteral("kembaliTerkirim")));
        QTRY_VERIFY(app.item(QStringLiteral("masuk")));
        QCOMPARE(user.form(), AuthUserController::Form::SignIn);
        QVERIFY(app.click(QStringLiteral("lupaPassword")));
        // The address survives the way back to sign-in, but the confirmation does not: the form
        // opens ready for another request.
        QTRY_COMPARE(app.fieldText(QStringLiteral("emailField")),
                     QStringLiteral("budi@contoh.ac.id"));
        QVERIFY(!app.shows(QStringLiteral("Cek Email Anda")));

        // The full list in order: the library and its faculties are fetched once each, and
        // reopening the recovery form sends nothing.
        QCOMPARE(app.apiRequests(),
                 (QStringList{"POST /auth/validate", "GET /perpustakaan/AB12",
                              "GET /fakultas/perpustakaan/lib-1", "POST /auth/register",
                              "POST /auth/register", "POST /auth/forgot-password",
                              "POST /auth/forgot-password"}));
        QCOMPARE(
            app.service().requests("POST", QStringLiteral("/auth/forgot-password")).last().body,
            QByteArray("{\"email\":\"budi@contoh.ac.id\"}"));
    }
};

QTEST_MAIN(TstJourneyRegister)
#include "tst_journey_register.moc"

// The profile controller as the shell first meets it: the profile loads with the member's bearer,
// a failed reload keeps it and says why, and sign-out ends the session locally even when the
// service refuses the call; the next sign-in types on after the user name it kept.

#include "journey_account.h"
#include "journey_app.h"
#include "journey_routes.h"
#include "wait_task.h"

#include "fake_sample_data.h"
#include "presentation/profile/controller/profile_controller.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "utils/notifier.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace velmora;

class TstJourneySignOut : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void profileThenSignOut() {
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        journey::installShellBasics(app.service());
        const FakeTokens tokens = journey::storeSignIn(
            app, {{QStringLiteral("username"), QStringLiteral("budi")},
                  {QStringLiteral("kodePerpustakaan"), QStringLiteral("AB12")}});
        QVERIFY(app.startOnHome());

        const MemberSession& member = Registry::global().find<MemberSession>();
        const LibraryContext& library = Registry::global().find<LibraryContext>();
        QTRY_COMPARE(member.nama(), QStringLiteral("Budi Santoso"));
        QTRY_VERIFY(library.hasPerpustakaan());
        auto* profile = &Registry::global().find<ProfileController>();
        QCOMPARE(app.service().requests("GET", QStringLiteral("/auth/profile")).first().bearer(),
                 tokens.accessToken);

        // A failed reload keeps the profile and shows the service's message under its status.
        app.service().route(
            "GET", QStringLiteral("/auth/profile"),
            [](FakeRequest&) { return FakeResponse::error(500, "Server sedang sibuk"); },
            FakeAccess::Member);
        waitTask(profile->onInit());
        QCOMPARE(profile->namaProfil(), QStringLiteral("Budi Santoso"));
        QTRY_COMPARE(Notifier::instance()->message(), QStringLiteral("Server sedang sibuk"));
        QCOMPARE(Notifier::instance()->title(), QStringLiteral("Error 500"));

        // Sign-out: the service refuses the call, the member is signed out all the same.
        app.service().route(
            "POST", QStringLiteral("/auth/logout"),
            [](FakeRequest&) { return FakeResponse::error(500, "Gagal"); }, FakeAccess::Member);
        profile->keluar();
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        QCOMPARE(app.service().count("POST", QStringLiteral("/auth/logout")), 1);
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(false));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(QString()));
        QCOMPARE(app.pref(QStringLiteral("refresh")), QVariant(QString()));
        QCOMPARE(app.pref(QStringLiteral("kodePerpustakaan")), QVariant(QStringLiteral("AB12")));

        // Nothing of the previous member stays: neither his profile nor his library.
        QTRY_VERIFY(!Registry::global().isCreated<ProfileController>());
        QCOMPARE(member.nama(), QString());
        QVERIFY(!member.hasProfile());
        QVERIFY(!library.hasPerpustakaan());
        QVERIFY(!library.katalog());

        // Signing in again: the kept user name is not selected, what the member types goes on
        // after it.
        QVERIFY(app.enterLibraryCode(QStringLiteral("AB12")));
        QTRY_COMPARE(app.fieldText(QStringLiteral("usernameField")), QStringLiteral("budi"));
        QTRY_COMPARE(app.focusedName(), QStringLiteral("usernameField"));
        app.typeHere(QStringLiteral("x"));
        QCOMPARE(app.fieldText(QStringLiteral("usernameField")), QStringLiteral("budix"));
    }
};

QTEST_MAIN(TstJourneySignOut)
#include "tst_journey_sign_out.moc"

// Changing the password keeps the member signed in with the new access token; signing out works
// with the service down; the next sign-in takes the new password and refuses the old one.

#include "journey_account.h"
#include "wait_task.h"

#include "api/api_client.h"
#include "routes/registry.h"
#include "session/member_session.h"
#include "utils/detached_task.h"
#include "utils/hash_string.h"

#include <QCoro/QCoroTask>

using namespace velmora;

namespace {
const QString kBaru = QStringLiteral("Baru 1234!");
}

class TstJourneyAccountPassword : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changePasswordSignOutSignIn() {
        JourneyApp app;
        const FakeTokens tokens = journey::storeSignIn(app);
        QVERIFY(app.startOnHome());
        startDetached(Navigator::global().toNamed(QStringLiteral("/profile")));
        QTRY_VERIFY(app.item(QStringLiteral("setting_keamanan")));

        QVERIFY(app.click(QStringLiteral("setting_keamanan")));
        QTRY_COMPARE(app.route(), QStringLiteral("/reset-password"));
        // The form opens ready for typing, as the sign-in screens do.
        QTRY_COMPARE(app.focusedName(), QStringLiteral("oldPassword"));
        QQuickItem* kirim = app.item(QStringLiteral("kirim"));
        QVERIFY(kirim);
        const auto state = [kirim] { return kirim->property("buttonState").toInt(); };

        // The same text as current and new password, or a confirmation off by a space, is no
        // change; Enter on the confirmation then sends nothing.
        QVERIFY(app.type(QStringLiteral("oldPassword"), kBaru));
        QVERIFY(app.type(QStringLiteral("newPassword"), kBaru));
        QVERIFY(app.type(QStringLiteral("confirmPassword"), kBaru));
        QCOMPARE(state(), int(ButtonState::Disable));
        QVERIFY(app.type(QStringLiteral("oldPassword"), QStringLiteral("salah")));
        QVERIFY(app.type(QStringLiteral("confirmPassword"), kBaru + QLatin1Char(' ')));
        QCOMPARE(state(), int(ButtonState::Disable));
        QVERIFY(app.pressEnter(QStringLiteral("confirmPassword")));
        QCOMPARE(app.service().count("PATCH", "/auth/change-password"), 0);

        // A wrong current password: the service's message under the confirmation.
        QVERIFY(app.type(QStringLiteral("confirmPassword"), kBaru));
        QCOMPARE(state(), int(ButtonState::Enable));
        QVERIFY(app.click(QStringLiteral("kirim")));
        QTRY_VERIFY(app.shows(QStringLiteral("Password lama salah")));
        QCOMPARE(state(), int(ButtonState::Disable));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(tokens.accessToken));

        // One typed character clears the error; Enter on the confirmation sends.
        QVERIFY(app.type(QStringLiteral("oldPassword"),
                         QString::fromUtf8(fake_sample::kMemberPassword)));
        QVERIFY(!app.shows(QStringLiteral("Password lama salah")));
        QCOMPARE(state(), int(ButtonState::Enable));
        QVERIFY(app.pressEnter(QStringLiteral("confirmPassword")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Berhasil mengganti Password"));
        const wire::Json body =
            app.service().requests("PATCH", "/auth/change-password").last().json();
        QCOMPARE(
            body,
            (wire::Json{{"currentPassword",
                         hashString(QString::fromUtf8(fake_sample::kMemberPassword)).toStdString()},
                        {"newPassword", hashString(kBaru).toStdString()}}));

        // The new access token is stored, the refresh token stays, and the next call uses it.
        QTRY_VERIFY(app.pref(QStringLiteral("access")).toString() != tokens.accessToken);
        const QString access = app.pref(QStringLiteral("access")).toString();
        QVERIFY(!access.isEmpty());
        QCOMPARE(app.pref(QStringLiteral("refresh")), QVariant(tokens.refreshToken));
        waitTask(Registry::global().find<MemberSession>().reload());
        QCOMPARE(app.service().requests("GET", "/auth/profile").last().bearer(), access);

        // Sign-out with the service unreachable: signed out all the same, without a notice.
        QVERIFY(app.click(QStringLiteral("keluar")));
        QTRY_VERIFY(app.item(QStringLiteral("keluarDariAplikasi")));
        const QString serviceUrl = apiClient().baseUrl();
        apiClient().setBaseUrl(QStringLiteral("http://127.0.0.1:1"));
        const QString noticeBefore = journey::notice();
        QVERIFY(app.click(QStringLiteral("keluarDariAplikasi")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        QCOMPARE(journey::notice(), noticeBefore);
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(false));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(QString()));
        QCOMPARE(app.pref(QStringLiteral("refresh")), QVariant(QString()));
        QCOMPARE(app.pref(QStringLiteral("username")),
                 QVariant(QString::fromUtf8(fake_sample::kMemberUsername)));
        apiClient().setBaseUrl(serviceUrl);

        // Signing in again: the old password is refused, the new one admitted.
        QTRY_VERIFY(app.item(QStringLiteral("lanjut")));
        QVERIFY(app.click(QStringLiteral("lanjut")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        QVERIFY(app.submitSignIn());
        QTRY_VERIFY(app.shows(QStringLiteral("Username atau password salah")));
        QCOMPARE(app.route(), QStringLiteral("/auth-user"));
        QVERIFY(app.type(QStringLiteral("passwordField"), kBaru));
        QVERIFY(app.click(QStringLiteral("masuk")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/")});
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));
    }
};

QTEST_MAIN(TstJourneyAccountPassword)
#include "tst_journey_account_password.moc"

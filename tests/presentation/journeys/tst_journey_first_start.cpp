// First start: the gate, a library code (unknown, then known), sign-in attempts, the shell.

#include "journey_app.h"
#include "journey_routes.h"

#include "fake_auth.h"
#include "presentation/auth_library/controller/auth_library_controller.h"
#include "presentation/auth_user/controller/auth_user_controller.h"
#include "routes/registry.h"
#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"

#include <QFile>
#include <QTest>

using namespace velmora;

class TstJourneyFirstStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void libraryCodeSignInShell() {
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        journey::installLogin(app.service());
        journey::installShellBasics(app.service());
        QVERIFY(app.start());

        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        // The code field has the focus as the page opens.
        QTRY_COMPARE(app.focusedName(), QStringLiteral("kodeField"));
        auto& library = Registry::global().find<AuthLibraryController>();
        QVERIFY(app.shows(QStringLiteral("Selamat Datang")));
        QCOMPARE(library.kode(), QString());
        QCOMPARE(stateName(library.submitState()), QStringLiteral("disable"));

        // An unknown code: the service's message under the field, "Lanjut" disabled.
        QVERIFY(app.type(QStringLiteral("kodeField"), QStringLiteral("XX99")));
        QCOMPARE(stateName(library.submitState()), QStringLiteral("enable"));
        QVERIFY(app.click(QStringLiteral("lanjut")));
        QTRY_VERIFY(library.isError());
        QCOMPARE(library.errorText(), QStringLiteral("Kode tidak ditemukan"));
        QVERIFY(app.shows(QStringLiteral("Kode tidak ditemukan")));
        QCOMPARE(stateName(library.submitState()), QStringLiteral("disable"));
        QCOMPARE(app.route(), QStringLiteral("/auth-library"));

        // The known code, sent with Enter: its sign-in page opens over the library page.
        QVERIFY(app.type(QStringLiteral("kodeField"), QStringLiteral("AB12")));
        QVERIFY(!library.isError());
        QVERIFY(app.pressEnter(QStringLiteral("kodeField")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        QCOMPARE(app.stack(),
                 (QStringList{QStringLiteral("/auth-library"), QStringLiteral("/auth-user")}));
        auto& user = Registry::global().find<AuthUserController>();
        QTRY_VERIFY(app.shows(QStringLiteral("Perpustakaan Pusat")));
        QTRY_COMPARE(app.focusedName(), QStringLiteral("usernameField"));
        QCOMPARE(stateName(user.loginState()), QStringLiteral("disable"));

        // Wrong password, an account that is no member, a member's answer without tokens.
        struct Attempt {
            QString username;
            QString password;
            QString message;
        };
        const QList<Attempt> refused{
            {"budi", "salah", "Username atau password salah"},
            {"admin", "Rahasia1!", "Aplikasi ini khusus untuk Anggota"},
            {"tanpa-token", "Rahasia1!", AuthUserController::incompleteAnswerText},
        };
        for (const Attempt& attempt : refused) {
            QVERIFY(app.type(QStringLiteral("usernameField"), attempt.username));
            QVERIFY(app.type(QStringLiteral("passwordField"), attempt.password));
            QCOMPARE(stateName(user.loginState()), QStringLiteral("enable"));
            QVERIFY(app.click(QStringLiteral("masuk")));
            QTRY_VERIFY(user.isLoginError());
            QCOMPARE(user.loginErrorText(), attempt.message);
            QVERIFY(app.shows(attempt.message));
            QCOMPARE(stateName(user.loginState()), QStringLiteral("disable"));
            QCOMPARE(app.route(), QStringLiteral("/auth-user"));
            QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant());
        }

        // A look at the recovery form and back leaves the sign-in error where it was.
        QVERIFY(app.click(QStringLiteral("lupaPassword")));
        QTRY_COMPARE(app.focusedName(), QStringLiteral("emailField"));
        QVERIFY(app.click(QStringLiteral("kembaliLupa")));
        QTRY_VERIFY(app.item(QStringLiteral("masuk")));
        QVERIFY(user.isLoginError());
        QVERIFY(app.shows(AuthUserController::incompleteAnswerText));
        QCOMPARE(stateName(user.loginState()), QStringLiteral("disable"));

        // The right password while the system keychain is locked: nothing of the session is
        // stored, the member is told why, and "Masuk" can be pressed again once it is unlocked.
        auto keychain = std::make_shared<MemorySecureStore>();
        SharedPreferencesManager::useStores(
            std::make_shared<JsonPreferenceStore>(app.prefsFilePath()), keychain);
        keychain->setFailure(SecureStoreError::Kind::AccessDenied);
        QVERIFY(app.submitSignIn(QStringLiteral("budi"), QStringLiteral("Rahasia1!")));
        QTRY_VERIFY(user.isLoginError());
        QCOMPARE(user.loginErrorText(), AuthUserController::secureStoreText);
        QVERIFY(app.shows(AuthUserController::secureStoreText));
        QCOMPARE(stateName(user.loginState()), QStringLiteral("enable"));
        QCOMPARE(app.route(), QStringLiteral("/auth-user"));
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant());
        keychain->setFailure(std::nullopt);

        // Unlocked, with the keyboard alone: the name, Tab (which types nothing) to the password,
        // Enter. The sign-in state is stored and the shell replaces everything.
        QVERIFY(app.type(QStringLiteral("usernameField"), QStringLiteral("budi")));
        app.pressKey(Qt::Key_Tab);
        QCOMPARE(app.focusedName(), QStringLiteral("passwordField"));
        QCOMPARE(user.username(), QStringLiteral("budi"));
        app.pressKey(Qt::Key_A, Qt::ControlModifier);
        app.typeHere(QStringLiteral("Rahasia1!"));
        QCOMPARE(user.password(), QStringLiteral("Rahasia1!"));
        QVERIFY(!user.isLoginError());
        app.pressKey(Qt::Key_Return);
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/")});

        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));
        QCOMPARE(app.pref(QStringLiteral("username")), QVariant(QStringLiteral("budi")));
        QCOMPARE(app.pref(QStringLiteral("idUser")), QVariant(QStringLiteral("u-1")));
        QCOMPARE(app.pref(QStringLiteral("kodePerpustakaan")), QVariant(QStringLiteral("AB12")));
        QCOMPARE(app.pref(QStringLiteral("idPerpustakaan")), QVariant(QStringLiteral("lib-1")));
        QCOMPARE(app.pref(QStringLiteral("color")), QVariant(QStringLiteral("#1E88E5")));
        const QString access = app.pref(QStringLiteral("access")).toString();
        const QString refresh = app.pref(QStringLiteral("refresh")).toString();
        QVERIFY(!access.isEmpty());
        QVERIFY(!refresh.isEmpty());
        QCOMPARE(app.service().auth().memberForAccess(access), std::optional<QString>("u-1"));
        // The tokens live only in the secure store.
        QFile prefsFile(app.prefsFilePath());
        QVERIFY(prefsFile.open(QIODevice::ReadOnly));
        const QByteArray plain = prefsFile.readAll();
        QVERIFY(!plain.contains(access.toUtf8()));
        QVERIFY(!plain.contains(refresh.toUtf8()));

        // What the service received, in order; the shell's own calls follow.
        const QStringList requests = app.apiRequests();
        const QStringList expected{
            "POST /auth/validate", "GET /perpustakaan/XX99", "GET /perpustakaan/AB12",
            "POST /auth/login",    "POST /auth/login",       "POST /auth/login",
            "POST /auth/login",    "POST /auth/login",
        };
        QCOMPARE(requests.mid(0, expected.size()), expected);
        const auto logins = app.service().requests("POST", QStringLiteral("/auth/login"));
        QCOMPARE(logins.size(), 5);
        const QByteArray firstBody = QByteArray(R"({"username":"budi","password":")") +
                                     FakeAuth::sha256Hex(QStringLiteral("salah")).toLatin1() +
                                     QByteArray(R"(","idPerpustakaan":"lib-1"})");
        QCOMPARE(logins.at(0).body, firstBody);
        QCOMPARE(logins.at(3).json().value("password", ""),
                 FakeAuth::sha256Hex(QStringLiteral("Rahasia1!")).toStdString());
        // The shell's calls carry the new bearer token.
        QList<FakeRequest> apiCalls;
        for (const FakeRequest& request : app.service().requests()) {
            if (!request.path.startsWith(QStringLiteral("/asset/")))
                apiCalls.append(request);
        }
        for (const FakeRequest& request : apiCalls.mid(expected.size()))
            QVERIFY2(request.bearer() == access, request.target.constData());
    }
};

QTEST_MAIN(TstJourneyFirstStart)
#include "tst_journey_first_start.moc"

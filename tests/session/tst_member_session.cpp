#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "wait_task.h"

#include "routes/fake_account_data.h"
#include "routes/registry.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "utils/notifier.h"

#include <QSignalSpy>
#include <QTest>

using namespace velmora;

// The signed-in member's profile and the steps that change it, on their own: no screen takes
// part, so what they leave in the session is theirs alone.
class TstMemberSession : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    MemberSession& session() { return Registry::global().find<MemberSession>(); }
    MemberAccount& account() { return Registry::global().find<MemberAccount>(); }
    wire::Json& storedProfile() {
        return fake_account::profileOf(fake.service(), QString::fromLatin1(fake_sample::kMemberId));
    }

private Q_SLOTS:
    void init() {
        fake.reset();
        fake.signIn();
        Notifier::instance()->dismiss();
        Registry::global().clear();
        Registry::global().put(std::make_unique<MemberSession>());
        Registry::global().put(std::make_unique<MemberAccount>());
    }
    void cleanup() { Registry::global().clear(); }

    // A failed load keeps the profile shown; a load overtaken by a sign-out fills nothing.
    void loads_data() {
        QTest::addColumn<bool>("loadedFirst");
        QTest::addColumn<int>("status"); // of the second load; 0: answered late, after a clear
        QTest::newRow("loads") << false << 200;
        QTest::newRow("a failure keeps the profile") << true << 500;
        QTest::newRow("an answer after a clear is dropped") << false << 0;
    }
    void loads() {
        QFETCH(bool, loadedFirst);
        QFETCH(int, status);
        if (loadedFirst) {
            waitTask(session().reload());
            QCOMPARE(session().nama(), QString::fromUtf8(fake_sample::kMemberName));
        }
        if (status == 500) {
            fake.service().route("GET", QStringLiteral("/auth/profile"), [](FakeRequest&) {
                return FakeResponse::error(500, "Profil sedang gangguan");
            });
        }
        if (status == 0)
            fake.service().faults().delayMs = 200;
        QSignalSpy changed(&session(), &MemberSession::profileChanged);
        auto load = session().reload();
        if (status == 0) {
            QTRY_VERIFY(!fake.service().requests().isEmpty());
            session().clear();
        }
        waitTask(std::move(load));
        QCOMPARE(session().hasProfile(), status != 0);
        if (status != 0)
            QCOMPARE(session().nama(), QString::fromUtf8(fake_sample::kMemberName));
        if (status == 500)
            QVERIFY(Notifier::instance()->message().contains(QStringLiteral("gangguan")));
    }

    // A profile change finishes here and leaves the session's profile fresh, with no screen
    // waiting for it.
    void profileChangeReloadsTheSession() {
        waitTask(session().reload());
        UpdateProfileInput change;
        change.nama = QStringLiteral("Nama Baru");
        const auto answer = waitTask(account().updateProfile(std::move(change)));
        QVERIFY(answer.data.has_value());
        QCOMPARE(QString::fromStdString(storedProfile()["nama"].get<std::string>()),
                 QStringLiteral("Nama Baru"));
        QCOMPARE(session().nama(), QStringLiteral("Nama Baru"));
    }
};

QTEST_MAIN(TstMemberSession)
#include "tst_member_session.moc"

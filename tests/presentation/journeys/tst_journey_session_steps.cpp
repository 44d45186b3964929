// Steps that change the session or the member's data finish when the member leaves their screen
// while the service holds the request: the deletion signs out, the new access token is kept, a
// saved profile reaches the session, a redeemed voucher's tokens reach the balance, the sign-out
// ends on the library selection (also when the keychain refuses to be cleared).

#include "journey_account.h"

#include "services/json_preference_store.h"
#include "services/memory_secure_store.h"
#include "services/shared_preferences_manager.h"
#include "session/member_account.h"
#include "session/member_session.h"
#include "shared/widget/widget_enums.h"
#include "utils/detached_task.h"
#include "utils/money_text.h"

using namespace velmora;

namespace {

// Long enough for the member to leave the screen before the answer comes.
constexpr int kHeldMs = 3000;
// Must stay well above kHeldMs. The plain QTRY macros give up after 5 seconds by default, and the
// hold alone takes 3 of them; this limit leaves about 12 seconds after the answer for the
// follow-up steps.
constexpr int kFinishedWithinMs = 15000;

// Sets the one path filter and delay of the service, so a second call replaces the first, and the
// delay lasts until it is changed. The tests call it just before the step under test, which keeps
// the sign-in and the page loads before it fast.
void hold(FakeService& service, const QString& path) {
    service.faults().pathFilter = path;
    service.faults().delayMs = kHeldMs;
}

// The sample member signed in, on the profile tab, with the keychain in the test's hands.
std::shared_ptr<MemorySecureStore> startOnProfile(JourneyApp& app) {
    // Shared with the caller, who can make it fail later and read what it still holds.
    auto keychain = std::make_shared<MemorySecureStore>();
    // The stores are replaced before the app starts signed in, so the tokens of that sign-in end
    // up in this keychain. The other preferences stay in the app's own file.
    SharedPreferencesManager::useStores(std::make_shared<JsonPreferenceStore>(app.prefsFilePath()),
                                        keychain);
    // The QtTest macros leave the enclosing function with a bare return, which a function
    // returning a value does not allow; the void lambda takes that return. A failed check
    // therefore ends only the lambda, and the keychain is still returned.
    [&] {
        QVERIFY(journey::startSignedIn(app));
        startDetached(Navigator::global().toNamed(QStringLiteral("/profile")));
        QTRY_VERIFY(app.item(QStringLiteral("setting_keamanan")));
    }();
    return keychain;
}

} // namespace

// The slots share a pattern: start on the profile tab, hold one path, send the request, leave,
// check that the outcome is not there yet, then wait up to kFinishedWithinMs for it. The check in
// the middle matters, since without it an answer that came before the member left would pass as
// well. The "keychain locked" row is the exception: it neither holds the request nor leaves.
class TstJourneySessionSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deletionFinishesAfterLeaving() {
        JourneyApp app;
        startOnProfile(app);
        QVERIFY(app.click(QStringLiteral("setting_hapusAkun")));
        QTRY_COMPARE(app.route(), QStringLiteral("/hapus-akun"));

        hold(app.service(), QStringLiteral("/user/akun-saya"));
        QVERIFY(app.click(QStringLiteral("hapusAkunSaya")));
        QTRY_VERIFY(app.item(QStringLiteral("yaHapus")));
        QVERIFY(app.click(QStringLiteral("yaHapus")));
        // Both cancels come while the DELETE is held: the first closes the confirmation, the
        // second leaves the page. Neither may take back the request already sent.
        QVERIFY(app.click(QStringLiteral("batalHapus")));
        QVERIFY(app.click(QStringLiteral("batal")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        // The shell is still at the bottom of the stack, so the sign-out has not happened yet.
        QCOMPARE(app.stack().first(), QStringLiteral("/"));

        QTRY_COMPARE_WITH_TIMEOUT(app.stack(), QStringList{QStringLiteral("/auth-library")},
                                  kFinishedWithinMs);
        QCOMPARE(app.service().count("DELETE", "/user/akun-saya"), 1);
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(false));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(QString()));
        QCOMPARE(app.pref(QStringLiteral("refresh")), QVariant(QString()));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Akun Anda sudah dihapus"));
    }

    // Compares the stored tokens before and after the change: the access token must be replaced,
    // while the refresh token and the signed-in flag stay as they were.
    void passwordTokenKeptAfterLeaving() {
        JourneyApp app;
        startOnProfile(app);
        const QString before = app.pref(QStringLiteral("access")).toString();
        const QString refresh = app.pref(QStringLiteral("refresh")).toString();
        QVERIFY(app.click(QStringLiteral("setting_keamanan")));
        QTRY_COMPARE(app.route(), QStringLiteral("/reset-password"));
        QVERIFY(app.type(QStringLiteral("oldPassword"),
                         QString::fromUtf8(fake_sample::kMemberPassword)));
        QVERIFY(app.type(QStringLiteral("newPassword"), QStringLiteral("Baru 1234!")));
        QVERIFY(app.type(QStringLiteral("confirmPassword"), QStringLiteral("Baru 1234!")));

        hold(app.service(), QStringLiteral("/auth/change-password"));
        QVERIFY(app.click(QStringLiteral("kirim")));
        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        // Still the old token while the answer is held, so the change awaited next comes after the
        // member has left.
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(before));

        // The new token is not known beforehand, so the wait is for any different value.
        QTRY_VERIFY_WITH_TIMEOUT(app.pref(QStringLiteral("access")).toString() != before,
                                 kFinishedWithinMs);
        const QString access = app.pref(QStringLiteral("access")).toString();
        // An emptied token would also end the wait above; looking it up at the service shows that
        // it is a working one for the same member.
        QCOMPARE(app.service().auth().memberForAccess(access),
                 std::optional<QString>(QString::fromUtf8(fake_sample::kMemberId)));
        QCOMPARE(app.pref(QStringLiteral("refresh")), QVariant(refresh));
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Berhasil mengganti Password"));
        QCOMPARE(app.route(), QStringLiteral("/profile"));
    }

    // A profile save whose screen is left while the service holds it: the session gets the
    // saved profile all the same.
    void profileSaveFinishesAfterLeaving() {
        JourneyApp app;
        startOnProfile(app);
        QVERIFY(app.click(QStringLiteral("setting_ubahProfil")));
        QTRY_COMPARE(app.route(), QStringLiteral("/edit-profile"));
        // The member edits his profile once the form shows it.
        QTRY_COMPARE(app.fieldText(QStringLiteral("namaField")),
                     QString::fromUtf8(fake_sample::kMemberName));
        QVERIFY(app.type(QStringLiteral("namaField"), QStringLiteral("Budi Baru")));
        QQuickItem* simpan = app.item(QStringLiteral("simpan"));
        QVERIFY(simpan);
        // Saving is possible only once the button has reacted to the edit; a click before that
        // might send nothing.
        QTRY_COMPARE(simpan->property("buttonState").toInt(), int(ButtonState::Enable));

        hold(app.service(), QStringLiteral("/auth/update-your-profile"));
        QVERIFY(app.click(QStringLiteral("simpan")));
        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));

        const MemberSession& member = Registry::global().find<MemberSession>();
        // The edited name must not reach the session before the service has accepted it.
        QVERIFY(member.nama() != QStringLiteral("Budi Baru"));
        QTRY_COMPARE_WITH_TIMEOUT(member.nama(), QStringLiteral("Budi Baru"), kFinishedWithinMs);
        QCOMPARE(app.service().count("PATCH", "/auth/update-your-profile"), 1);
        // The new name must also get from the session to the profile page, which is on screen
        // again.
        QTRY_VERIFY(app.shows(QStringLiteral("Budi Baru")));
    }

    // A voucher whose screen is left while the service holds it: the balance the whole app shows
    // takes its tokens without waiting for the home to reload.
    void voucherRedeemedAfterLeaving() {
        JourneyApp app;
        startOnProfile(app);
        startDetached(Navigator::global().toNamed(QStringLiteral("/token")));
        QTRY_COMPARE(app.route(), QStringLiteral("/token"));
        const MemberSession& member = Registry::global().find<MemberSession>();
        // Reads the session afresh on each poll. Without a profile, or when its token gives no
        // balance text, it returns an empty string, so the waits go on instead of failing on a
        // missing value.
        const auto balance = [&member] {
            return member.profile() ? tokenBalanceText(member.profile()->token).value_or(QString())
                                    : QString();
        };
        QTRY_COMPARE(balance(), QStringLiteral("25"));
        QVERIFY(app.type(QStringLiteral("voucherField"), QStringLiteral("VELMORA10")));

        hold(app.service(), QStringLiteral("/voucher/redeem/VELMORA10"));
        QVERIFY(app.click(QStringLiteral("redeemButton")));
        // Waits until the service has logged the request, so that the member leaves after it was
        // sent, not before.
        QTRY_COMPARE(app.service().count("POST", QStringLiteral("/voucher/redeem/VELMORA10")), 1);
        QVERIFY(app.click(QStringLiteral("appBarBack")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        QCOMPARE(balance(), QStringLiteral("25"));

        // The 25 tokens from before plus the voucher's 10.
        QTRY_COMPARE_WITH_TIMEOUT(balance(), QStringLiteral("35"), kFinishedWithinMs);
    }

    // "leave" decides both whether the logout is held and whether the member moves on;
    // "keychainLocked" makes the keychain refuse access during the sign-out.
    void signOutEndsOnLibrarySelection_data() {
        QTest::addColumn<bool>("leave");
        QTest::addColumn<bool>("keychainLocked");
        QTest::newRow("sheet closed and another screen opened") << true << false;
        QTest::newRow("keychain locked") << false << true;
        QTest::newRow("keychain locked, screen left") << true << true;
    }

    void signOutEndsOnLibrarySelection() {
        QFETCH(bool, leave);
        QFETCH(bool, keychainLocked);
        JourneyApp app;
        const auto keychain = startOnProfile(app);
        const QString access = app.pref(QStringLiteral("access")).toString();
        // Kept because a sign-out without trouble must add no notice: the last one has to be the
        // same afterwards.
        const QString noticeBefore = journey::notice();

        QVERIFY(app.click(QStringLiteral("keluar")));
        QTRY_VERIFY(app.item(QStringLiteral("keluarDariAplikasi")));
        if (leave)
            hold(app.service(), QStringLiteral("/auth/logout"));
        // Locked only now, since starting signed in needs a keychain that accepts the tokens.
        if (keychainLocked)
            keychain->setFailure(SecureStoreError::Kind::AccessDenied);
        QVERIFY(app.click(QStringLiteral("keluarDariAplikasi")));
        if (leave) {
            QVERIFY(app.click(QStringLiteral("batalKeluar")));
            QVERIFY(app.click(QStringLiteral("setting_keamanan")));
            QTRY_COMPARE(app.route(), QStringLiteral("/reset-password"));
            // The member stays signed in locally for as long as the service holds the logout.
            QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));
        }

        QTRY_COMPARE_WITH_TIMEOUT(app.stack(), QStringList{QStringLiteral("/auth-library")},
                                  kFinishedWithinMs);
        QCOMPARE(app.service().count("POST", "/auth/logout"), 1);
        // Lifted before the stored values are read back; in the row that never locked the keychain
        // it changes nothing.
        keychain->setFailure(std::nullopt);
        // Holds in every row: the sign-in state is cleared even when the tokens could not be
        // removed.
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(false));
        if (keychainLocked) {
            // The tokens stayed where the keychain kept them, and the member is told.
            QCOMPARE(keychain->values().value(QStringLiteral("access")), access);
            QTRY_COMPARE(journey::notice(), MemberAccount::storageNoticeText);
        } else {
            // Cleared tokens read back as empty strings, not as missing values.
            QCOMPARE(app.pref(QStringLiteral("access")), QVariant(QString()));
            QCOMPARE(app.pref(QStringLiteral("refresh")), QVariant(QString()));
            QCOMPARE(journey::notice(), noticeBefore);
        }
    }
};

QTEST_MAIN(TstJourneySessionSteps)
#include "tst_journey_session_steps.moc"

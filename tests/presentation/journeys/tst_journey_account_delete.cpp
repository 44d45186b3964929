// Deleting the account: a failed call leaves the member signed in on the open sheet; a
// successful one signs him out locally without a sign-out call, and his sign-in is refused after.

#include "journey_account.h"

#include "utils/detached_task.h"

using namespace velmora;

class TstJourneyAccountDelete : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deleteAccount() {
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        startDetached(Navigator::global().toNamed(QStringLiteral("/profile")));
        QTRY_VERIFY(app.item(QStringLiteral("setting_hapusAkun")));
        QVERIFY(app.click(QStringLiteral("setting_hapusAkun")));
        QTRY_COMPARE(app.route(), QStringLiteral("/hapus-akun"));
        QVERIFY(app.shows(QStringLiteral("Menghapus akun tidak bisa dibatalkan")));

        // "Batal" in the sheet only closes the sheet.
        QVERIFY(app.click(QStringLiteral("hapusAkunSaya")));
        QTRY_VERIFY(app.item(QStringLiteral("batalHapus")));
        QVERIFY(app.click(QStringLiteral("batalHapus")));
        QTRY_VERIFY(!app.item(QStringLiteral("yaHapus")));
        QCOMPARE(app.service().count("DELETE", "/user/akun-saya"), 0);

        // No answer: the sheet stays and the member is still signed in.
        app.service().faults().pathFilter = QStringLiteral("/user/akun-saya");
        app.service().faults().dropNext = 1;
        QVERIFY(app.click(QStringLiteral("hapusAkunSaya")));
        QTRY_VERIFY(app.item(QStringLiteral("yaHapus")));
        QVERIFY(app.click(QStringLiteral("yaHapus")));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Terjadi kesalahan koneksi"));
        QCOMPARE(journey::noticeTitle(), QString());
        QCOMPARE(app.service().count("DELETE", "/user/akun-saya"), 1);
        QCOMPARE(app.route(), QStringLiteral("/hapus-akun"));
        QVERIFY(app.item(QStringLiteral("yaHapus")));
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(true));
        QTRY_COMPARE(app.item(QStringLiteral("yaHapus"))->property("buttonState").toInt(),
                     int(ButtonState::Enable));

        // Deleted: only the library selection is left, then the notice.
        app.service().faults() = FakeFaults{};
        QVERIFY(app.click(QStringLiteral("yaHapus")));
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        QTRY_COMPARE(journey::notice(), QStringLiteral("Akun Anda sudah dihapus"));
        QCOMPARE(app.service().count("DELETE", "/user/akun-saya"), 2);
        QCOMPARE(app.service().count("POST", "/auth/logout"), 0);
        QCOMPARE(app.pref(QStringLiteral("isLogin")), QVariant(false));
        QCOMPARE(app.pref(QStringLiteral("access")), QVariant(QString()));

        // The account's sign-in is refused from now on.
        QTRY_VERIFY(app.item(QStringLiteral("lanjut")));
        QVERIFY(app.click(QStringLiteral("lanjut")));
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-user"));
        QVERIFY(app.submitSignIn());
        QTRY_VERIFY(app.shows(QStringLiteral("Username atau password salah")));
        QCOMPARE(app.stack(),
                 (QStringList{QStringLiteral("/auth-library"), QStringLiteral("/auth-user")}));
    }
};

QTEST_MAIN(TstJourneyAccountDelete)
#include "tst_journey_account_delete.moc"

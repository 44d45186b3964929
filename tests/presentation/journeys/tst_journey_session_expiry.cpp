// A refused renewal ends the session wherever the member is: on any tab of the shell or on a page
// opened over it. Once it is refused nothing more goes to the service; the screens that were
// shown must not start their loads again while the sign-in ends.

#include "journey_account.h"

#include "service_settled.h"

#include "session/member_session.h"
#include "utils/detached_task.h"

using namespace velmora;

namespace {

// What the service received after the refused renewal, as "METHOD /path"; the library's
// public pictures, which the library selection shows, left out.
QStringList afterRefusal(const FakeService& service) {
    QStringList after;
    bool refused = false;
    for (const FakeRequest& request : service.requests()) {
        if (refused && !request.path.startsWith(QLatin1String("/asset/public/")))
            after.append(QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path);
        refused = refused || request.path == QLatin1String("/auth/refresh");
    }
    return after;
}

} // namespace

class TstJourneySessionExpiry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusedRenewalSendsNothingMore_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page"); // a setting opened over the shell, or none
        QTest::addColumn<bool>("pageFails");
        QTest::addColumn<bool>("backFirst");   // the member leaves the page before the renewal
        QTest::addColumn<bool>("homeLoading"); // the home's first answer still on its way
        QTest::newRow("Beranda") << 0 << QString() << false << false << false;
        QTest::newRow("Beranda, still loading") << 0 << QString() << false << false << true;
        QTest::newRow("Cari") << 1 << QString() << false << false << false;
        QTest::newRow("Buku Saya") << 2 << QString() << false << false << false;
        QTest::newRow("Akun") << 3 << QString() << false << false << false;
        QTest::newRow("page over the shell") << 3 << "tentangPengelola" << false << false << false;
        QTest::newRow("failed page, then back") << 3 << "tentangPengelola" << true << true << false;
    }

    void refusedRenewalSendsNothingMore() {
        QFETCH(int, tab);
        QFETCH(QString, page);
        QFETCH(bool, pageFails);
        QFETCH(bool, backFirst);
        QFETCH(bool, homeLoading);
        JourneyApp app;
        if (homeLoading) {
            // The home's chain waits for this answer while the session ends.
            app.service().faults().pathFilter = QStringLiteral("/hak-akses/last-access");
            app.service().faults().delayMs = 1500;
        }
        QVERIFY(journey::startSignedIn(app));
        if (!homeLoading) {
            QVERIFY(app.click(QStringLiteral("railButton-%1").arg(tab)));
            QVERIFY(journey::serviceSettled(app.service()));
        }
        if (!page.isEmpty()) {
            if (pageFails) {
                app.service().route(
                    "GET", QStringLiteral("/perpustakaan/:kode"),
                    [](FakeRequest&) { return FakeResponse::error(500, "Server sedang sibuk"); },
                    FakeAccess::Open);
            }
            QVERIFY(app.click(QStringLiteral("setting_") + page));
            QTRY_COMPARE(app.stack().size(), 2);
            QVERIFY(journey::serviceSettled(app.service()));
        }
        if (backFirst) {
            QTRY_COMPARE(journey::noticeTitle(), QStringLiteral("Error 500"));
            QVERIFY(app.click(QStringLiteral("appBarBack")));
            QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/")});
            QVERIFY(journey::serviceSettled(app.service()));
        }

        // The access token expired and its renewal is refused: the next call ends the session.
        app.service().auth().expireAccessTokens();
        app.service().faults().refuseRefresh = true;
        app.service().clearLog();
        startDetached(Registry::global().find<MemberSession>().reload(), "Profile reload");
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        QCOMPARE(app.service().count("POST", QStringLiteral("/auth/refresh")), 1);
        QTRY_COMPARE(app.pref(QStringLiteral("isLogin")), QVariant(false));

        QVERIFY(journey::serviceSettled(app.service()));
        const QStringList after = afterRefusal(app.service());
        QVERIFY2(after.isEmpty(), qPrintable(after.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstJourneySessionExpiry)
#include "tst_journey_session_expiry.moc"

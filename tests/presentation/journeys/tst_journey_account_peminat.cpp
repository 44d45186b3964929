// The interest form of a campus that is not yet a partner, reached before any sign-in: its enable
// rule, the trimmed body and the prefilled support chat.

#include "journey_account.h"

using namespace velmora;

// Drives the app from its first screen by clicks and typing, then compares what was typed with the
// JSON the fake service received and the link the browser was handed. The steps build on one
// another: a single submission yields the page change, notice, request and chat link checked at
// the end.
class TstJourneyAccountPeminat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void interestFormOfANonPartner() {
        JourneyApp app;
        QVERIFY(app.start());
        QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/auth-library")});
        // Made before the form is sent, because sending is what opens the chat link counted below.
        UrlRecorder browser(QStringLiteral("https"));
        QVERIFY(app.click(QStringLiteral("cariKode")));
        QTRY_VERIFY(app.item(QStringLiteral("belumTerdaftar")));
        QVERIFY(app.click(QStringLiteral("belumTerdaftar")));
        QTRY_COMPARE(app.route(), QStringLiteral("/peminat"));
        QTRY_COMPARE(app.focusedName(), QStringLiteral("namaField"));

        QQuickItem* kirim = app.item(QStringLiteral("kirim"));
        QVERIFY(kirim);
        QVERIFY(app.type(QStringLiteral("namaField"), QStringLiteral(" Sari ")));
        QVERIFY(app.type(QStringLiteral("emailField"), QStringLiteral(" sari@kampus.ac.id ")));
        QVERIFY(app.type(QStringLiteral("kampusField"), QStringLiteral("Universitas Baru & Co")));
        // Seven digits are not a number yet.
        QVERIFY(app.type(QStringLiteral("whatsappField"), QStringLiteral("+62 812-34")));
        // The other fields typed so far are filled, so only the number holds the button back.
        QCOMPARE(kirim->property("buttonState").toInt(), int(ButtonState::Disable));
        QVERIFY(app.type(QStringLiteral("whatsappField"), QStringLiteral("+62 812-3456-7890 ")));
        QTRY_COMPARE(kirim->property("buttonState").toInt(), int(ButtonState::Enable));
        // Blank text here neither blocks sending nor reaches the body, which has no key for it.
        QVERIFY(app.type(QStringLiteral("prodiField"), QStringLiteral("   ")));
        QVERIFY(app.click(QStringLiteral("kirim")));

        // Waiting here lets the request arrive before last() reads the log, which must not be
        // empty.
        QTRY_COMPARE(app.route(), QStringLiteral("/auth-cari-kode"));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Data Anda sudah kami catat"));
        const wire::Json body = app.service().requests("POST", "/peminat").last().json();
        // Compares the whole object, so an extra key fails too. The number loses its trailing
        // space but keeps the inner ones.
        QCOMPARE(body, (wire::Json{{"nama", "Sari"},
                                   {"email", "sari@kampus.ac.id"},
                                   {"noWhatsapp", "+62 812-3456-7890"},
                                   {"asalKampus", "Universitas Baru & Co"}}));
        // The chat opens with the campus in its text, encoded in the link.
        QTRY_COMPARE(browser.opened.size(), 1);
        const QUrl chat = browser.opened.last();
        // A bare & would end the query parameter and cut the campus to "Universitas Baru".
        QVERIFY(chat.toString(QUrl::FullyEncoded).contains("Universitas%20Baru%20%26%20Co"));
        QVERIFY(!chat.toString(QUrl::FullyEncoded).contains("(   )"));
    }
};

QTEST_MAIN(TstJourneyAccountPeminat)
#include "tst_journey_account_peminat.moc"

// Tokens: a refused and an accepted voucher (the balance follows the profile reload), the
// voucher-sources sheet, then 5 custom tokens bought by BNI virtual account, watched until the
// fake service reports the order paid on its third status check, back on "/token" with the new
// balance.

#include "journey_account.h"
#include "journey_app.h"
#include "journey_routes.h"
#include "quiet_period.h"

#include "fake_member_books.h"
#include "fake_sample_data.h"
#include "presentation/buy_token/controller/buy_token_controller.h"
#include "presentation/token/controller/token_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "utils/detached_task.h"
#include "utils/notifier.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

void open(const QString& route) {
    startDetached(Navigator::global().toNamed(route), "Opening a route");
}

} // namespace

class TstJourneyTokens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void redeemBuyAndPay() {
        BuyTokenController::setPollInterval(400ms);
        JourneyApp app;
        journey::installValidate(app.service());
        journey::installLibraryLookup(app.service());
        journey::storeSignIn(app, {{QStringLiteral("kodePerpustakaan"), QStringLiteral("AB12")}});
        QVERIFY(app.startOnHome());

        open(QStringLiteral("/token"));
        QTRY_COMPARE(app.route(), QStringLiteral("/token"));
        auto* token = &Registry::global().find<TokenController>();
        QTRY_COMPARE(token->saldo(), QStringLiteral("25"));
        QVERIFY(
            app.item(QStringLiteral("saldoLine"))->property("text").toString().contains(">25<"));
        QTRY_COMPARE(app.service().count("GET", QStringLiteral("/list-get-voucher")), 1);

        // Nothing typed: the button stays disabled and Enter sends nothing.
        QCOMPARE(stateName(token->redeemState()), QStringLiteral("disable"));
        QVERIFY(app.pressEnter(QStringLiteral("voucherField")));

        // A code the service does not know: its message under "Error 404", the code kept.
        QVERIFY(app.type(QStringLiteral("voucherField"), QStringLiteral("SALAH1")));
        QCOMPARE(stateName(token->redeemState()), QStringLiteral("enable"));
        QVERIFY(app.click(QStringLiteral("redeemButton")));
        QTRY_COMPARE(Notifier::instance()->message(),
                     QStringLiteral("Kode voucher tidak ditemukan"));
        QCOMPARE(Notifier::instance()->title(), QStringLiteral("Error 404"));
        QTRY_COMPARE(stateName(token->redeemState()), QStringLiteral("enable"));
        QCOMPARE(token->voucherText(), QStringLiteral("SALAH1"));

        // A code with "/" and "?" travels as one path segment; Enter redeems it.
        QVERIFY(app.type(QStringLiteral("voucherField"), QStringLiteral("HEMAT/50?")));
        QVERIFY(app.pressEnter(QStringLiteral("voucherField")));
        QTRY_COMPARE(Notifier::instance()->message(),
                     QStringLiteral("Voucher berhasil digunakan!"));
        const QList<FakeRequest> redeems =
            app.service().requests("POST", QStringLiteral("/voucher/redeem/HEMAT/50?"));
        QCOMPARE(redeems.size(), 1);
        QCOMPARE(redeems.first().rawPath, QByteArray("/voucher/redeem/HEMAT%2F50%3F"));
        QCOMPARE(stateName(token->redeemState()), QStringLiteral("disable"));
        QCOMPARE(app.item(QStringLiteral("voucherField"))->property("text").toString(), QString());
        // The balance moves only with the reloaded profile.
        QTRY_COMPARE(token->saldo(), QStringLiteral("75"));

        // Where vouchers come from: the member's library first, then the service's places.
        QVERIFY(app.click(QStringLiteral("voucherInfoLink")));
        QTRY_VERIFY(app.find(QStringLiteral("voucherSource2")));
        QCOMPARE(token->sumber().count(), 3);
        QCOMPARE(token->sumber().at(1).judul, std::optional(QStringLiteral("Koperasi Mahasiswa")));
        QVERIFY(token->sumber().at(0).link->contains(QStringLiteral("?phone=")));
        QVERIFY(app.click(QStringLiteral("voucherSheetCancel")));
        QTRY_VERIFY(!app.find(QStringLiteral("voucherSource0")));

        // Buying 5 tokens by the BNI virtual account.
        QVERIFY(app.click(QStringLiteral("buyButton")));
        QTRY_COMPARE(app.route(), QStringLiteral("/buy-token"));
        auto* buy = &Registry::global().find<BuyTokenController>();
        QTRY_VERIFY(app.find(QStringLiteral("paket2")));
        QCOMPARE(buy->saldo(), QStringLiteral("75 token"));
        QVERIFY(app.type(QStringLiteral("customField"), QStringLiteral("5")));
        QTRY_COMPARE(buy->customHarga(), QStringLiteral("Rp 500"));
        QVERIFY(app.click(QStringLiteral("chooseMethod")));
        QTRY_VERIFY(app.find(QStringLiteral("bankBNI")));
        QVERIFY(app.click(QStringLiteral("bankBNI"))); // once the sheet has slid in
        QTRY_COMPARE(app.route(), QStringLiteral("/topup-detail"));
        // The sheet slides away; its dim takes the clicks until it has.
        QTRY_VERIFY(!app.find(QStringLiteral("bankBNI")));
        QCOMPARE(app.service().requests("POST", QStringLiteral("/topup")).first().body,
                 QByteArray(R"({"customAmount":500,"metode":"VA","bankCode":"BNI"})"));

        const QString id = *buy->topup()->id;
        QVERIFY(app.shows(QStringLiteral("Menunggu Pembayaran")));
        QVERIFY(app.shows(QStringLiteral("Rp 500")));
        QVERIFY(app.shows(QStringLiteral("5 token")));
        QVERIFY(app.shows(QStringLiteral("Virtual Account BNI")));
        const QString vaNumber = *buy->topup()->vaNumber;
        QVERIFY(app.shows(vaNumber));
        QVERIFY(app.click(QStringLiteral("copyVa")));
        QCOMPARE(QGuiApplication::clipboard()->text(), vaNumber);
        QTRY_COMPARE(Notifier::instance()->message(), QStringLiteral("Nomor VA disalin"));

        // Paid on the third status check: the notice, the profile, and back to "/token".
        QTRY_COMPARE_WITH_TIMEOUT(app.stack(), (QStringList{"/", "/token"}), 15000);
        QCOMPARE(app.service().count("GET", QStringLiteral("/topup/") + id), 3);
        QTRY_COMPARE(token->saldo(), QStringLiteral("80"));
        QVERIFY(
            app.item(QStringLiteral("saldoLine"))->property("text").toString().contains(">80<"));
        quietPeriod(900); // the watch has ended: no further status check
        QCOMPARE(app.service().count("GET", QStringLiteral("/topup/") + id), 3);
    }
};

QTEST_MAIN(TstJourneyTokens)
#include "tst_journey_tokens.moc"

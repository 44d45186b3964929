// The purchase controller against the fake service: the order body, the status watch (one query
// at a time, ended by the close, owned by one order), the manual check's notices and the amounts
// that are refused before anything is sent.

#include "fake_member_books.h"
#include "fake_service_fixture.h"
#include "quiet_period.h"

#include "api/api_response.h"
#include "presentation/buy_token/controller/buy_token_controller.h"
#include "utils/notifier.h"

#include "wait_task.h"

#include <QTest>

#include <limits>

using namespace velmora;
using namespace std::chrono_literals;
using fake_member_books::MemberBooksState;

// Runs a BuyTokenController against the fake service and checks both what was sent and what the
// controller and the shared Notifier hold afterwards. A case submits an order, changes the coming
// answer through the service's stored state or its faults, and lets the watch's timer or a direct
// fetchStatus() read it. The poll interval is static and so shared by the cases: those that raise
// it to an hour put it back at once. A watch still running at the end of a case is stopped with
// onClose() before its controller goes out of scope.
class TstBuyTokenController : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

    MemberBooksState& state() { return fake.service().state<MemberBooksState>(); }
    // A request counts as soon as it reaches the service, even while its answer is held back, so a
    // case can tell that a query is under way.
    int statusAsks(const QString& id) {
        return fake.service().count("GET", QStringLiteral("/topup/") + id);
    }

private Q_SLOTS:
    void initTestCase() { BuyTokenController::setPollInterval(20ms); }
    void init() {
        fake.reset();
        fake.signIn();
        // Keeps orders at PENDING while the cases poll: 1000 polls at 20 ms take at least 20
        // seconds, far longer than the quiet periods here.
        state().pollsUntilPaid = 1000;
    }

    void watchKeepsOneQueryInFlightAndEndsWithTheClose() {
        BuyTokenController controller;
        waitTask(controller.submitCustomTopup(5, QStringLiteral("VA"), QStringLiteral("BNI")));
        // Compared byte for byte, so the order of the keys counts too. The body carries the price
        // and not the token count: 5 tokens at 100 each give 500.
        QCOMPARE(fake.service().requests("POST", QStringLiteral("/topup")).first().body,
                 QByteArray(R"({"customAmount":500,"metode":"VA","bankCode":"BNI"})"));
        QVERIFY(controller.hasTopup());
        const QString id = *controller.topup()->id;
        QCOMPARE(controller.status(), QStringLiteral("PENDING"));

        // Answers take 150 ms while the interval is 20 ms: a second query waits for the first.
        fake.service().faults().pathFilter = QStringLiteral("/topup/") + id;
        // The path filter limits the delay to this order's status queries.
        fake.service().faults().delayMs = 150;
        QTRY_COMPARE(statusAsks(id), 1);
        // Shorter than the 150 ms answer, so the first query is still open throughout. A watch
        // that did not wait for it would have asked about five more times by now.
        quietPeriod(100); // several intervals pass without a second query
        QCOMPARE(statusAsks(id), 1);
        QTRY_COMPARE(statusAsks(id), 2);

        controller.onClose();
        QVERIFY(!controller.isPolling());
        const int asked = statusAsks(id);
        // Longer than one delayed answer plus an interval: a query still open at the close gets
        // its answer in this time, and that answer must not start the next poll.
        quietPeriod(250); // no query after the close
        QCOMPARE(statusAsks(id), asked);
    }

    void answerForAReplacedOrderChangesNothing() {
        BuyTokenController controller;
        waitTask(controller.submitCustomTopup(5, QStringLiteral("QRIS"), std::nullopt));
        const QString first = *controller.topup()->id;
        // The first order is paid, but its answer comes late: a second order is current by then.
        state().topups.first().status = QStringLiteral("PAID");
        // Names the first order alone, so the second order's queries are answered without delay.
        fake.service().faults().pathFilter = QStringLiteral("/topup/") + first;
        fake.service().faults().delayMs = 200;
        // The first query has to be under way before the second order is submitted, or there would
        // be no late answer to ignore.
        QTRY_COMPARE(statusAsks(first), 1);
        waitTask(controller.submitCustomTopup(7, QStringLiteral("QRIS"), std::nullopt));
        const QString second = *controller.topup()->id;
        QVERIFY(second != first);
        quietPeriod(350); // the first order's late answer comes meanwhile

        QCOMPARE(controller.status(), QStringLiteral("PENDING"));
        QCOMPARE(*controller.topup()->id, second);
        QVERIFY(controller.isPolling());
        QVERIFY(Notifier::instance()->message() !=
                QStringLiteral("Pembayaran berhasil! Token telah ditambahkan."));
        // The first order's watch ended; the second one goes on.
        QCOMPARE(statusAsks(first), 1);
        // Two queries show that the second order's watch repeats, which a single one would not.
        QTRY_VERIFY(statusAsks(second) >= 2);
        controller.onClose();
    }

    void manualCheck_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("notice"); // empty: none
        QTest::addColumn<BuyTokenController::PaymentStatus>("kind");
        using enum BuyTokenController::PaymentStatus;
        QTest::newRow("pending") << "PENDING" << false << "Menunggu Pembayaran"
                                 << "" << Pending;
        QTest::newRow("expired, button") << "EXPIRED" << false << "Pembayaran EXPIRED"
                                         << "Pembayaran EXPIRED" << Failed;
        QTest::newRow("failed, button") << "FAILED" << false << "Pembayaran FAILED"
                                        << "Pembayaran FAILED" << Failed;
        // The same status as the button's row, but asked silently as the watch does: the banner
        // changes and no notice appears.
        QTest::newRow("expired, watch") << "EXPIRED" << true << "Pembayaran EXPIRED"
                                        << "" << Failed;
        // A code the controller does not know counts as Failed and is named in the banner, yet
        // raises no notice even when the member asked.
        QTest::newRow("unknown, button") << "REFUNDED" << false << "Pembayaran REFUNDED"
                                         << "" << Failed;
        // Status codes are matched exactly: another spelling is no payment.
        QTest::newRow("lower-case paid") << "paid" << false << "Pembayaran paid"
                                         << "" << Failed;
    }
    void manualCheck() {
        QFETCH(QString, status);
        QFETCH(bool, silent);
        QFETCH(QString, banner);
        QFETCH(QString, notice);
        QFETCH(BuyTokenController::PaymentStatus, kind);
        // Set before the order is submitted, so the watch that starts with it does not poll during
        // the case and the fetchStatus() below is the only query.
        BuyTokenController::setPollInterval(1h);
        BuyTokenController controller;
        waitTask(controller.submitCustomTopup(3, QStringLiteral("VA"), QStringLiteral("BCA")));
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave the hour to the cases that follow.
        BuyTokenController::setPollInterval(20ms);
        state().topups.first().status = status;
        // The serial shows that a notice was raised even if its text equals the previous one; the
        // message alone could be left over from an earlier case.
        const int noticesBefore = Notifier::instance()->serial();
        waitTask(controller.fetchStatus(*controller.topup()->id, silent));
        QCOMPARE(controller.statusText(), banner);
        QCOMPARE(controller.paymentStatus(), kind);
        if (notice.isEmpty()) {
            QCOMPARE(Notifier::instance()->serial(), noticesBefore);
        } else {
            QTRY_COMPARE(Notifier::instance()->message(), notice);
            QCOMPARE(Notifier::instance()->title(), QString());
        }
        // Only "PAID" ends the watch.
        QVERIFY(controller.isPolling());
        controller.onClose();
    }

    // A status is believed for the order it names, or when it names none; a "PAID" of another
    // order neither credits nor ends the shown one.
    void statusIsBelievedForItsOrder_data() {
        QTest::addColumn<QString>("named"); // "=": the asked order; empty: no "id" at all
        QTest::addColumn<bool>("believed");
        QTest::newRow("the asked order") << "=" << true;
        QTest::newRow("another order") << "topup-lain" << false;
        QTest::newRow("no order") << "" << true;
    }
    void statusIsBelievedForItsOrder() {
        QFETCH(QString, named);
        QFETCH(bool, believed);
        BuyTokenController::setPollInterval(1h);
        BuyTokenController controller;
        waitTask(controller.submitCustomTopup(3, QStringLiteral("VA"), QStringLiteral("BCA")));
        BuyTokenController::setPollInterval(20ms);
        const QString id = *controller.topup()->id;
        state().topups.first().status = QStringLiteral("PAID");
        fake.service().faults().pathFilter = QStringLiteral("/topup/") + id;
        // Edits the status answer on its way out while the stored order stays PAID. "=" leaves the
        // body as it is, an empty name removes the id, and other text replaces it.
        fake.service().faults().rewriteJson = [named](wire::Json& body) {
            if (named.isEmpty())
                body["result"].erase("id");
            else if (named != QLatin1String("="))
                body["result"]["id"] = named.toStdString();
        };
        waitTask(controller.fetchStatus(id, false));
        if (believed) {
            QCOMPARE(controller.status(), QStringLiteral("PAID"));
            QVERIFY(!controller.isPolling());
            QTRY_COMPARE(Notifier::instance()->message(),
                         QStringLiteral("Pembayaran berhasil! Token telah ditambahkan."));
        } else {
            // The refused answer changes neither the status nor the watch. It is reported as a
            // read failure, titled with the HTTP status of the answer, which was itself a success.
            QCOMPARE(controller.status(), QStringLiteral("PENDING"));
            QVERIFY(controller.isPolling());
            QTRY_COMPARE(Notifier::instance()->message(), QString::fromUtf8(kReadFailureMessage));
            QCOMPARE(Notifier::instance()->title(), QStringLiteral("Error 200"));
        }
        controller.onClose();
    }

    void priceBeyondTheRangeIsRefusedAndNeverSent() {
        BuyTokenController controller;
        // Only the digits count: "1a2b" is read as 12 tokens, and 12 times 100 is shown as "Rp
        // 1.200" with a dot between the thousands.
        controller.setCustomText(QStringLiteral("1a2b"));
        QCOMPARE(controller.customTokens(), qint64(12));
        QCOMPARE(controller.customHarga(), QStringLiteral("Rp 1.200"));
        QVERIFY(controller.canChooseMethod());

        // One token more than a 64-bit price can hold.
        const qint64 tooMany = std::numeric_limits<qint64>::max() / 100 + 1;
        // The count itself still fits: 92233720368547759 tokens, whose price of
        // 9223372036854775900 is 93 above the largest qint64. So customTokens() holds it while the
        // choice of a method is closed.
        controller.setCustomText(QString::number(tooMany));
        QCOMPARE(controller.customTokens(), tooMany);
        QVERIFY(!controller.canChooseMethod());
        QVERIFY(!controller.customError().isEmpty());
        // Called directly, past canChooseMethod(), to show that submitting checks the range itself
        // and gives the same text as the field's error.
        waitTask(controller.submitCustomTopup(tooMany, QStringLiteral("QRIS"), std::nullopt));
        QCOMPARE(fake.service().count("POST", QStringLiteral("/topup")), 0);
        QTRY_COMPARE(Notifier::instance()->message(), controller.customError());

        // An empty field is zero tokens, which is a valid number to show but not an amount to pay
        // for.
        controller.setCustomText(QString());
        QCOMPARE(controller.customTokens(), qint64(0));
        QCOMPARE(controller.customHarga(), QStringLiteral("Rp 0"));
        QVERIFY(!controller.canChooseMethod());
    }

    void orderWithoutIdIsAFailure() {
        fake.service().faults().pathFilter = QStringLiteral("/topup");
        // The service accepts the order but its answer names none. Without an id there is nothing
        // to watch, so the controller keeps no order and reports the 201 as an error.
        fake.service().faults().rewriteJson = [](wire::Json& body) { body["result"].erase("id"); };
        BuyTokenController controller;
        waitTask(controller.submitCustomTopup(5, QStringLiteral("QRIS"), std::nullopt));
        QVERIFY(!controller.hasTopup());
        QVERIFY(!controller.isPolling());
        QTRY_COMPARE(Notifier::instance()->title(), QStringLiteral("Error 201"));
        QCOMPARE(Notifier::instance()->message(), QStringLiteral("Terjadi kesalahan"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TstBuyTokenController)
#include "tst_buy_token_controller.moc"

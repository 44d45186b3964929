// The client against the fake service: envelope, error mapping, bodies, queries, time-outs,
// cancellation and redirects.
#include "api/api_client.h"
#include "api/api_path.h"
#include "api/capped_network_access.h"
#include "fake_service_fixture.h"
#include "fake_service_thread.h"
#include "sample_models.h"
#include "wait_task.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QTimer>

using wire::Json;

namespace {

// The smallest record a call can ask for. jumlah is optional, so an answer that lacks it still
// reads, which the rows without a "result" depend on.
struct Counter {
    std::optional<qint64> jumlah;
    static auto wireFields() { return wire::fields(wire::field("jumlah", &Counter::jumlah)); }
};

// The path may also be a full address, as the tests with a second service use it.
APIParam<Counter> counterAt(const QString& path) {
    return APIParam<Counter>{.path = path};
}

// Which form APIResponse must take. Data means a record and no error; ReadFailure is the client's
// own JSON error body; ServiceBody is the JSON the service sent with an error status; TextBody is
// such a body kept as plain text because it could not be read as JSON.
enum class Expect { Data, ReadFailure, ServiceBody, TextBody, Connection };

} // namespace

// Lets the Expect column travel through Qt's meta-type system. The macro has to stand outside any
// namespace, so it follows the anonymous one.
Q_DECLARE_METATYPE(Expect)

class TstApiClient : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

private Q_SLOTS:
    // QtTest runs this before each data row, not once per test function. noAnswerIsConnectionError
    // leaves a changed base URL, time-outs and faults behind, so whatever runs after it depends on
    // this reset.
    void init() {
        fake.reset();
        fake.signIn(); // the calls here need a member, as most of the app's do
    }

    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Expect>("expect");
        QTest::addColumn<QString>("message");
        const QByteArray json = "application/json";
        const QString readFailure = QString::fromUtf8(kReadFailureMessage);
        QTest::newRow("result") << 200 << json << QByteArray(R"({"result":{"jumlah":3}})")
                                << Expect::Data << QString();
        // A success status with no body is a valid answer: the record is read as if from an empty
        // object, so data is present with jumlah unset.
        QTest::newRow("empty body")
            << 200 << QByteArray() << QByteArray() << Expect::Data << QString();
        QTest::newRow("204") << 204 << QByteArray() << QByteArray() << Expect::Data << QString();
        QTest::newRow("result null")
            << 200 << json << QByteArray(R"({"result":null})") << Expect::Data << QString();
        // An object without a "result" key counts as success too, and so does a status other than
        // 200.
        QTest::newRow("no result")
            << 201 << json << QByteArray(R"({"ok":true})") << Expect::Data << QString();
        // The declared content type does not decide how a body is read; JSON labelled as plain
        // text still gives a record.
        QTest::newRow("json as text")
            << 200 << QByteArray("text/plain") << QByteArray(R"({"result":{"jumlah":1}})")
            << Expect::Data << QString();
        QTest::newRow("html page")
            << 200 << QByteArray("text/html") << QByteArray("<html><body>hi</body></html>")
            << Expect::ReadFailure << readFailure;
        // Only a body of zero bytes counts as empty. Two spaces are a body, and one that is not
        // JSON.
        QTest::newRow("whitespace")
            << 200 << json << QByteArray("  ") << Expect::ReadFailure << readFailure;
        // "result" has to be an object or null; a list there is refused rather than read as an
        // empty record.
        QTest::newRow("result list")
            << 200 << json << QByteArray(R"({"result":[1]})") << Expect::ReadFailure << readFailure;
        QTest::newRow("body list") << 200 << json << QByteArray(R"([{"result":{}}])")
                                   << Expect::ReadFailure << readFailure;
        // The JSON parser keeps 3.0 as a floating-point number, so an integer field refuses it
        // although its value is whole.
        QTest::newRow("3.0 for an integer")
            << 200 << json << QByteArray(R"({"result":{"jumlah":3.0}})") << Expect::ReadFailure
            << readFailure;
        QTest::newRow("404 with message")
            << 404 << json << QByteArray(R"({"message":"Buku tidak ditemukan"})")
            << Expect::ServiceBody << "Buku tidak ditemukan";
        // Several messages are joined with a line break into the one text that message() returns,
        // while the error keeps the list as it came.
        QTest::newRow("400 message list")
            << 400 << json << QByteArray(R"({"message":["a salah","b salah"]})")
            << Expect::ServiceBody << "a salah\nb salah";
        // An error page that is not JSON is kept as text in the error, but message() gives the
        // general read-failure text, so raw HTML is not shown as the message.
        QTest::newRow("500 html") << 500 << QByteArray("text/html") << QByteArray("<h1>oops</h1>")
                                  << Expect::TextBody << readFailure;
        // An empty body with an error status is an empty text error, unlike the empty body with
        // 200 above, which is data.
        QTest::newRow("502 empty")
            << 502 << QByteArray() << QByteArray() << Expect::TextBody << readFailure;
        // Nesting is bounded before any document is built: copying or writing a value recurses
        // once per level, and 140 KB of brackets used to overflow the stack.
        const auto nested = [](int depth) -> QByteArray {
            // A depth of 2 gives [[]], so the text is twice as long as the depth: 200000 bytes for
            // 100000.
            return QByteArray(depth, '[') + QByteArray(depth, ']');
        };
        // The deep value sits under a key Counter does not have. It must still be refused, because
        // the bound covers the whole text and not just the fields that are read.
        QTest::newRow("result nested 100000 deep")
            << 200 << json << R"({"result":{"jumlah":1,"x":)" + nested(100000) + "}}"
            << Expect::ReadFailure << readFailure;
        QTest::newRow("list nested 100000 deep")
            << 200 << json << nested(100000) << Expect::ReadFailure << readFailure;
        // A body too deep to parse is treated like one that is not JSON: the error holds all
        // 200000 bytes as text.
        QTest::newRow("error body nested 100000 deep")
            << 400 << json << nested(100000) << Expect::TextBody << readFailure;
        // The two objects around the 250 lists make 252 levels, which must still be accepted, and
        // the unknown key "x" must not disturb the reading of jumlah.
        QTest::newRow("nesting within the bound")
            << 200 << json << R"({"result":{"jumlah":2,"x":)" + nested(250) + "}}" << Expect::Data
            << QString();
        // Not a raw string: moc loses its place in one that ends in a backslash and then
        // silently drops every test slot after it.
        QTest::newRow("brackets inside a text")
            << 200
            << json
            // NOLINTNEXTLINE(modernize-raw-string-literal)
            << QByteArray("{\"result\":{\"jumlah\":2,\"x\":\"\\\\") + QByteArray(300, '[') + "\"}}"
            << Expect::Data << QString();
    }
    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(Expect, expect);
        QFETCH(QString, message);
        // The handler captures the row's values by reference. It runs while waitTask below is
        // waiting, so they are still alive when it reads them.
        fake.service().route(
            "GET", "/answer",
            [&](FakeRequest&) {
                FakeResponse r = FakeResponse::text(status, body, contentType);
                // Rows with an empty type are to arrive with no Content-Type header at all, which
                // differs from a header with an empty value.
                if (contentType.isEmpty())
                    r.headers.clear();
                return r;
            },
            FakeAccess::Open);
        const auto r = waitTask(apiClient().get(counterAt("/answer")));
        // The status is reported even when the body could not be read, which sets a read failure
        // apart from a connection error.
        QCOMPARE(r.statusCode, std::optional<int>(status));
        QCOMPARE(r.data.has_value(), expect == Expect::Data);
        switch (expect) {
        case Expect::Data:
            QVERIFY(!r.error);
            break;
        case Expect::ReadFailure:
            QVERIFY(r.error && std::holds_alternative<Json>(*r.error));
            QCOMPARE(std::get<Json>(*r.error).dump(), readFailureBody().dump());
            break;
        case Expect::ServiceBody:
            QVERIFY(r.error && std::holds_alternative<Json>(*r.error));
            // dump() writes compact JSON, so the error bodies in the table must have no spaces
            // between their tokens, or this comparison fails although the values are equal.
            QCOMPARE(std::get<Json>(*r.error).dump(), body.toStdString());
            break;
        case Expect::TextBody:
            QVERIFY(r.error && std::holds_alternative<QString>(*r.error));
            QCOMPARE(std::get<QString>(*r.error), QString::fromUtf8(body));
            break;
        case Expect::Connection:
            break;
        }
        // An empty message column means the row does not check the message, not that the message
        // must be empty.
        if (!message.isEmpty())
            QCOMPARE(r.message(), message);
    }

    // A body is read whole up to the size limit; one past it is dropped as it arrives, by its
    // declared length or, without one, by what has come so far.
    void answersAroundTheSizeLimit_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("framing");
        QTest::addColumn<bool>("readable");
        const qint64 limit = APIClient::kMaxAnswerBytes;
        const qint64 gigabyte = qint64(1) << 30;
        // The three ways an HTTP body can end: at a declared length, at the last chunk, or when
        // the connection closes. Each is tried with the four sizes below, which makes 12 rows.
        for (const QString framing : {"declared", "chunked", "close"}) {
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(framing), what);
            };
            row("just under") << limit - 1 << framing << true;
            // The limit is inclusive: a body of exactly kMaxAnswerBytes must read, and one more
            // byte must not.
            row("at the limit") << limit << framing << true;
            row("one byte over") << limit + 1 << framing << false;
            row("a gigabyte") << gigabyte << framing << false;
        }
    }
    void answersAroundTheSizeLimit() {
        QFETCH(qint64, size);
        QFETCH(QString, framing);
        QFETCH(bool, readable);
        fake.service().route(
            "GET", "/besar",
            [&](FakeRequest&) {
                FakeResponse r = FakeResponse::padded(size, R"("jumlah":3)");
                r.chunked = framing == "chunked";
                // With neither a length nor chunks, the client cannot know the size beforehand and
                // has to count what arrives.
                r.omitContentLength = framing == "close";
                return r;
            },
            FakeAccess::Open);
        // The returned value is dropped on purpose: taking it here keeps an earlier refusal out of
        // the figure that is taken after the request.
        CappedNetworkAccess::takeLargestHeldAtRefusal();
        const auto r = waitTask(apiClient().get(counterAt("/besar")));
        // The headers arrive ahead of the body, so the status is known and kept even when the body
        // is then dropped.
        QCOMPARE(r.statusCode, std::optional<int>(200));
        QCOMPARE(r.data.has_value(), readable);
        if (readable) {
            QCOMPARE(r.data->jumlah, qint64(3));
            return;
        }
        QCOMPARE(r.message(), QString::fromUtf8(kReadFailureMessage));
        // What the app held when it gave up: nothing of a body refused by its declared length,
        // never more than one read buffer past the cap of one refused as it came.
        const qint64 held = CappedNetworkAccess::takeLargestHeldAtRefusal();
        // A declared length lets the client refuse from the headers, so the bound is a single read
        // buffer. Without one it notices the excess only after the cap has been passed, so the cap
        // is added.
        const qint64 allowed = framing == "declared" ? CappedNetworkAccess::kStreamReadBuffer
                                                     : APIClient::kMaxAnswerBytes +
                                                           CappedNetworkAccess::kStreamReadBuffer;
        QVERIFY2(held <= allowed, qPrintable(QStringLiteral("%1 bytes held").arg(held)));
    }

    // A refused answer's transfer stops near the limit however busy the UI thread is: the
    // network thread reads no further ahead than the limit, while a service in another process
    // keeps sending as fast as it is taken.
    void refusedAnswerStopsNearTheLimit_data() {
        QTest::addColumn<QString>("framing");
        QTest::newRow("declared") << "declared";
        QTest::newRow("chunked") << "chunked";
        QTest::newRow("no length") << "close";
    }
    void refusedAnswerStopsNearTheLimit() {
        QFETCH(QString, framing);
        // Answers from outside this thread, so the sleeps below hold up the client's side and not
        // the sender.
        FakeServiceThread remote;
        // framing is captured by value here and again in the handler, because the handler is kept
        // by the service and runs later, after this lambda has returned.
        remote.with([framing](FakeService& service) {
            service.route(
                "GET", "/besar",
                [framing](FakeRequest&) {
                    FakeResponse r = FakeResponse::padded(qint64(1) << 30, R"("jumlah":3)");
                    r.chunked = framing == "chunked";
                    r.omitContentLength = framing == "close";
                    return r;
                },
                FakeAccess::Open);
        });
        QTimer drawing; // the UI thread busy 200 ms at a time, as while it draws or lays out
        // Sleeps of 200 ms that fall due every 10 ms leave this thread hardly any time for network
        // events, so stopping the transfer cannot depend on it reacting quickly.
        drawing.setInterval(10);
        connect(&drawing, &QTimer::timeout, this, [] { QThread::msleep(200); });
        drawing.start();
        CappedNetworkAccess::takeLargestHeldAtRefusal();
        const auto r = waitTask(apiClient().get(counterAt(remote.baseUrl() + "/besar")));
        // Stopped before the polling below, which needs this thread's event loop.
        drawing.stop();
        QCOMPARE(r.statusCode, std::optional<int>(200));
        QCOMPARE(r.message(), QString::fromUtf8(kReadFailureMessage));
        FakeStreamReport sent;
        // The sender may notice the cut later than the client makes it, so this polls until the
        // stream has ended. The assignment inside the condition keeps the last report for the
        // checks that follow.
        QTRY_VERIFY((sent = remote.lastStream()).ended);
        // Ended alone could also mean that the whole gigabyte went out; this tells the two apart.
        QVERIFY(sent.cutByClient);
        // The slack allows for bytes the sender counts as sent although the client never took them
        // in.
        QVERIFY2(sent.bytesSent <= APIClient::kMaxAnswerBytes + kFakeSocketSlack,
                 qPrintable(QStringLiteral("%1 bytes sent").arg(sent.bytesSent)));
        const qint64 held = CappedNetworkAccess::takeLargestHeldAtRefusal();
        const qint64 allowed = framing == "declared" ? CappedNetworkAccess::kStreamReadBuffer
                                                     : APIClient::kMaxAnswerBytes +
                                                           CappedNetworkAccess::kStreamReadBuffer;
        QVERIFY2(held <= allowed, qPrintable(QStringLiteral("%1 bytes held").arg(held)));
    }

    // Answers that could take more than a frame to read are read on a worker thread; the
    // caller gets them the same way.
    void largeAnswersAreReadOffTheUiThread_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("offThread");
        const qint64 from = APIClient::kParseOnWorkerFrom;
        QTest::newRow("small") << qint64(200) << false;
        // The threshold is inclusive: one byte less is read on the calling thread, and
        // kParseOnWorkerFrom itself on a worker.
        QTest::newRow("just under the worker size") << from - 1 << false;
        QTest::newRow("at the worker size") << from << true;
        // 8 << 20 is 8388608 bytes. The row expects a record, so this size has to stay within
        // kMaxAnswerBytes.
        QTest::newRow("megabytes") << qint64(8 << 20) << true;
    }
    void largeAnswersAreReadOffTheUiThread() {
        QFETCH(qint64, size);
        QFETCH(bool, offThread);
        fake.service().route(
            "GET", "/besar",
            [&](FakeRequest&) { return FakeResponse::padded(size, R"("jumlah":5)"); },
            FakeAccess::Open);
        QThread* readOn = nullptr;
        APIParam<Counter> param = counterAt("/besar");
        // Stands in for the usual reader so that it can note its thread. readOn is captured by
        // reference and must outlive the call, which it does because waitTask returns only once
        // the answer is there.
        param.fromJson = [&readOn](const Json& result) {
            readOn = QThread::currentThread();
            return wire::read<Counter>(result);
        };
        const auto r = waitTask(apiClient().get(param));
        QCOMPARE(r.data.value_or(Counter{}).jumlah, qint64(5));
        // Has to come before the thread comparison: a reader that never ran leaves readOn null,
        // which also differs from the current thread and would pass the rows that expect a worker.
        QVERIFY(readOn);
        QCOMPARE(readOn != QThread::currentThread(), offThread);
    }

    void faultSwitchesMakeAnswersUnreadable_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("html page") << "html";
        QTest::newRow("wrong field kind") << "kind";
    }
    void faultSwitchesMakeAnswersUnreadable() {
        QFETCH(QString, fault);
        fake.service().route(
            "GET", "/angka",
            [](FakeRequest&) {
                return FakeResponse::result({{"jumlah", 3}});
            },
            FakeAccess::Open);
        // One fault replaces the body as a whole, the other leaves valid JSON with one field of
        // the wrong kind. Both must end in the same message.
        if (fault == "html")
            fake.service().faults().htmlNext = 1;
        else
            fake.service().faults().rewriteJson = [](Json& body) {
                // The text "3" must not be turned into the number 3: an integer field takes
                // numbers only.
                body["result"]["jumlah"] = "3";
            };
        const auto broken = waitTask(apiClient().get(counterAt("/angka")));
        QCOMPARE(broken.statusCode, std::optional<int>(200));
        QVERIFY(!broken.data);
        QCOMPARE(broken.message(), QString::fromUtf8(kReadFailureMessage));
        // With the faults cleared, the same route must read as 3, which shows that the fault alone
        // made the first answer unreadable.
        fake.service().faults() = FakeFaults();
        QCOMPARE(waitTask(apiClient().get(counterAt("/angka"))).data.value_or(Counter{}).jumlah,
                 qint64(3));
    }

    // Item is used because its nama has a fallback. A default-made Item would have an empty nama,
    // so "-" can only come from the reader having run.
    void emptyAnswerParsesEmptyObject() {
        fake.service().route(
            "POST", "/kosong", [](FakeRequest&) { return FakeResponse::empty(200); },
            FakeAccess::Open);
        const auto r = waitTask(apiClient().post(APIParam<sample_models::Item>{.path = "/kosong"}));
        QVERIFY(r.data);
        QCOMPARE(r.data->nama, QString("-")); // the parser ran on {}
        QVERIFY(!r.data->id && r.data->banner.isEmpty());
    }

    void noAnswerIsConnectionError_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("nobody listening") << "closed";
        QTest::newRow("dropped connection") << "drop";
        QTest::newRow("time-out") << "slow";
        QTest::newRow("cancelled in flight") << "cancel";
        QTest::newRow("cancelled before") << "precancel";
    }
    void noAnswerIsConnectionError() {
        QFETCH(QString, fault);
        fake.service().route(
            "GET", "/lambat",
            [](FakeRequest&) {
                return FakeResponse::result({{"jumlah", 1}});
            },
            FakeAccess::Open);
        // 300 ms against an answer delayed by 30000 ms: the client gives up long before the
        // service would reply.
        apiClient().setTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
        CancelToken token;
        if (fault == "closed") {
            // Listening once makes the system pick a free port, and closing it again leaves a port
            // where a connection is refused. The number is read before close(), since a server
            // that is not listening reports port 0.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 port = probe.serverPort();
            probe.close();
            apiClient().setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
        } else if (fault == "drop") {
            fake.service().faults().dropNext = 100; // Qt resends a GET once on its own
        } else if (fault == "slow") {
            fake.service().faults().delayMs = 30000;
        } else if (fault == "cancel") {
            fake.service().faults().delayMs = 30000;
            // Fires at 100 ms, ahead of the 300 ms time-outs, so the cancellation is what ends the
            // call. The lambda cancels its own copy of the token, which works only because copies
            // share one state; mutable is needed to call cancel() on a captured copy.
            QTimer::singleShot(100, [token]() mutable { token.cancel(); });
        } else if (fault == "precancel") {
            token.cancel();
        }
        QElapsedTimer clock;
        clock.start();
        const auto r = waitTask(apiClient().get(counterAt("/lambat"), token));
        // All five causes look the same to the caller: a connection error with neither a status
        // nor data.
        QVERIFY(r.isConnectionError());
        QVERIFY(!r.statusCode);
        QVERIFY(!r.data);
        // Far below the answer's delay, so a loaded machine cannot make it fail.
        QVERIFY2(clock.elapsed() < 15000, "the call waited for the slow answer");
        // A token cancelled beforehand must stop the call before anything goes out, not merely
        // drop its answer.
        if (fault == "precancel")
            QCOMPARE(fake.service().requests().size(), 0);
    }

    // A dropped connection never makes a call that is not idempotent reach the service twice;
    // it ends as a connection error.
    void droppedConnectionNeverRepeatsAnAction_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("withBody");
        // An empty body is never read by Qt and gives no sign that it went out.
        QTest::newRow("POST without body") << QByteArray("POST") << false;
        QTest::newRow("POST with body") << QByteArray("POST") << true;
        QTest::newRow("PATCH without body") << QByteArray("PATCH") << false;
        QTest::newRow("PATCH with body") << QByteArray("PATCH") << true;
        QTest::newRow("DELETE without body") << QByteArray("DELETE") << false;
        QTest::newRow("DELETE with body") << QByteArray("DELETE") << true;
    }
    // The connection is dropped once for each method, with and without a body, and the caller must
    // get the failure rather than a quiet second attempt.
    void droppedConnectionNeverRepeatsAnAction() {
        QFETCH(QByteArray, method);
        QFETCH(bool, withBody);
        fake.service().route(
            method, "/aksi",
            [](FakeRequest&) {
                return FakeResponse::result({{"jumlah", 1}});
            },
            FakeAccess::Open);
        fake.service().faults().pathFilter = "/aksi";
        // One drop only: a resend would be answered, so it could not hide behind a second drop.
        fake.service().faults().dropNext = 1;
        APIParam<Counter> param = counterAt("/aksi");
        if (withBody)
            param.data = Json{{"bukuId", "b1"}};
        // Declared ahead of the branches because each method has its own client call, while the
        // checks below are shared.
        APIResponse<Counter> r;
        if (method == "POST")
            r = waitTask(apiClient().post(param));
        else if (method == "PATCH")
            r = waitTask(apiClient().patch(param));
        else
            r = waitTask(apiClient().del(param));
        QVERIFY(r.isConnectionError());
        // Together with the connection error above, a count of 1 means the dropped request did
        // reach the service and no second one followed it.
        QCOMPARE(fake.service().count(method, "/aksi"), 1);

        // A healthy connection afterwards works as before, body and all.
        fake.service().faults().dropNext = 0;
        // No route is set for this path here, so only the arrival of the request is checked and
        // not its answer.
        APIParam<Counter> next = counterAt("/aksi2");
        next.data = Json{{"a", 1}};
        waitTask(apiClient().post(next));
        QCOMPARE(fake.service().count("POST", "/aksi2"), 1);
    }

    void bodiesAndContentTypes_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("bodyKind"); // 0 none, 1 map, 2 text
        QTest::addColumn<QByteArray>("sentBody");
        QTest::addColumn<QByteArray>("contentType");
        // The keys are out of alphabetical order on purpose: a map that sorts its keys would send
        // alfa first and fail the comparison of bytes.
        QTest::newRow("post map keeps key order")
            << QByteArray("POST") << 1 << QByteArray(R"({"zeta":1,"alfa":"a","mid":[true,null]})")
            << QByteArray("application/json");
        // Without a body no Content-Type is expected either, so the last column is empty.
        QTest::newRow("post without body")
            << QByteArray("POST") << 0 << QByteArray() << QByteArray();
        // A text body goes out exactly as given, yet is still labelled as JSON.
        QTest::newRow("post json text")
            << QByteArray("POST") << 2 << QByteArray(R"({"refreshToken":"x"})")
            << QByteArray("application/json");
        QTest::newRow("patch map") << QByteArray("PATCH") << 1 << QByteArray(R"({"nama":"B"})")
                                   << QByteArray("application/json");
        QTest::newRow("delete with body")
            << QByteArray("DELETE") << 1 << QByteArray(R"({"bukuPerpustakaanId":"7"})")
            << QByteArray("application/json");
        // A GET may carry a body as well; it must not be dropped on the way.
        QTest::newRow("get with body")
            << QByteArray("GET") << 1 << QByteArray(R"({"a":1})") << QByteArray("application/json");
        QTest::newRow("get") << QByteArray("GET") << 0 << QByteArray() << QByteArray();
    }
    void bodiesAndContentTypes() {
        QFETCH(QByteArray, method);
        QFETCH(int, bodyKind);
        QFETCH(QByteArray, sentBody);
        QFETCH(QByteArray, contentType);
        fake.service().route(
            method, "/tulis", [](FakeRequest&) { return FakeResponse::result(Json::object()); },
            FakeAccess::Open);
        // For kind 0 data is left untouched, which is how a call says that it has no body.
        APIParam<Json> param{.path = "/tulis"};
        if (bodyKind == 1)
            param.data = Json::parse(sentBody.toStdString());
        else if (bodyKind == 2)
            param.data = QString::fromUtf8(sentBody);
        APIResponse<Json> r;
        if (method == "POST")
            r = waitTask(apiClient().post(param));
        else if (method == "PATCH")
            r = waitTask(apiClient().patch(param));
        else if (method == "DELETE")
            r = waitTask(apiClient().del(param));
        else
            r = waitTask(apiClient().get(param));
        QVERIFY(r.data);
        const auto got = fake.service().requests(method, "/tulis");
        QCOMPARE(got.size(), 1);
        // Compared byte for byte, so key order, spacing and the null inside the list all count.
        QCOMPARE(got[0].body, sentBody);
        QCOMPARE(got[0].header("Content-Type"), contentType);
        // The bearer comes from the sign-in in init() and is expected with each method, body or
        // not.
        QVERIFY(got[0].header("Authorization").startsWith("Bearer "));
    }

    void multipartEscapesFileName() {
        fake.service().route(
            "PATCH", "/auth/foto-profil",
            [](FakeRequest&) { return FakeResponse::result(Json::object()); }, FakeAccess::Open);
        MultipartForm form;
        // Unescaped, the quote would end the file name and the line break would start a header of
        // its own. The length 6 counts the two raw bytes and the four letters of "jpeg".
        form.addFile("foto", "a\"b\r\nX-Evil: 1.jpg", "image/jpeg", QByteArray("\xFF\xD8jpeg", 6));
        const auto r =
            waitTask(apiClient().patch(APIParam<Json>{.path = "/auth/foto-profil", .data = form}));
        QVERIFY(r.data);
        // value(0) gives an empty request when none arrived, so the comparisons below fail instead
        // of reading past the end of the list.
        const FakeRequest sent = fake.service().requests("PATCH", "/auth/foto-profil").value(0);
        QCOMPARE(sent.header("Content-Type"), form.contentType());
        // toBytes() and contentType() are called again after the request went out, so a form has
        // to keep the same boundary from one call to the next.
        QCOMPARE(sent.body, form.toBytes());
        // The quote becomes %22 and the line break %0D%0A, so the rest of the name stays inside
        // the quoted value on the same line.
        QVERIFY(sent.body.contains(
            "filename=\"a%22b%0D%0AX-Evil: 1.jpg\"\r\nContent-Type: image/jpeg"));
    }

    void queryIsFullyEncoded() {
        fake.service().route(
            "GET", "/cari", [](FakeRequest&) { return FakeResponse::result(Json::object()); },
            FakeAccess::Open);
        Json query = Json::object();
        // Each sign here would change the query if sent raw: & would start a new parameter, and +
        // can be read as a space. The ü checks that text goes out as encoded UTF-8.
        query["q"] = "C++ & co/ü";
        // The brackets belong to the key and the = to the value; the service must see both
        // unchanged after decoding.
        query["buku[judul][lke]"] = "a=b";
        query["isPin"] = true;
        query["page"] = 2;
        query["kosong"] = nullptr;
        const auto r =
            waitTask(apiClient().get(APIParam<Json>{.path = "/cari", .queryParameters = query}));
        QVERIFY(r.data);
        const FakeRequest sent = fake.service().requests("GET", "/cari").value(0);
        QCOMPARE(sent.queryValue("q"), QString::fromUtf8("C++ & co/ü"));
        QCOMPARE(sent.queryValue("buku[judul][lke]"), QString("a=b"));
        QCOMPARE(sent.queryValue("isPin"), QString("true"));
        QCOMPARE(sent.queryValue("page"), QString("2"));
        QVERIFY(!sent.hasQuery("kosong"));
        // Five keys were set and the null one is left out altogether, not sent as an empty value,
        // so four remain.
        QCOMPARE(sent.query.size(), 4); // in the caller's order
        QCOMPARE(sent.query[0].first, QString("q"));
    }

    void queryInsidePathIsKept() {
        fake.service().route(
            "GET", "/skema-sewa", [](FakeRequest&) { return FakeResponse::result(Json::object()); },
            FakeAccess::Open);
        // The path already carries its own query with bukuId. The extra parameter must be added to
        // it, not replace it or start a second query.
        const auto r = waitTask(apiClient().get(
            APIParam<Json>{.path = APIPath::skemaSewa("b&1"), .queryParameters = {{"x", 1}}}));
        QVERIFY(r.data);
        const FakeRequest sent = fake.service().requests("GET", "/skema-sewa").value(0);
        // The & within the id has to be encoded by skemaSewa(), otherwise the service would read
        // bukuId as "b" and a stray parameter "1".
        QCOMPARE(sent.queryValue("bukuId"), QString("b&1"));
        QCOMPARE(sent.queryValue("x"), QString("1"));
    }

    void answerWithoutContentLength() {
        fake.service().route(
            "GET", "/tanpa",
            [](FakeRequest&) {
                return FakeResponse::result({{"jumlah", 9}});
            },
            FakeAccess::Open);
        // Takes the length away from an otherwise ordinary answer; the client must still find the
        // end of the body and read 9 from it.
        fake.service().faults().noContentLength = true;
        const auto r = waitTask(apiClient().get(counterAt("/tanpa")));
        QVERIFY(r.data);
        QCOMPARE(r.data->jumlah, qint64(9));
    }

    // A service id is one segment of the path: dots alone are never sent (they would move the
    // path), anything else reaches the service as the id itself.
    void idStaysOneSegment_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("sent");
        QTest::newRow("..") << ".." << false;
        QTest::newRow(".") << "." << false;
        // The percent sign itself has to be encoded. Sent as it stands, this id would be decoded
        // into two dots and become the very path step that the first row forbids.
        QTest::newRow("%2e%2e") << "%2e%2e" << true;
        // The slash must be encoded too, or the id would split into two segments, the second of
        // them made of dots alone.
        QTest::newRow("a/..") << "a/.." << true;
    }
    void idStaysOneSegment() {
        QFETCH(QString, id);
        QFETCH(bool, sent);
        const auto r =
            waitTask(apiClient().get(APIParam<Json>{.path = APIPath::perpustakaanGetOne(id)}));
        // An id that is refused before sending must not look like a network problem to the caller.
        QVERIFY(!r.isConnectionError());
        // Only this call's requests: on a loaded machine a late one of an earlier case can land.
        QList<FakeRequest> requests = fake.service().requests();
        requests.removeIf([](const FakeRequest& request) {
            return !request.rawPath.startsWith("/perpustakaan/");
        });
        // Works both ways: a refused id must leave no request, and an accepted one must leave at
        // least one, so the loop below cannot pass by having nothing to check.
        QCOMPARE(requests.isEmpty(), !sent);
        for (const FakeRequest& request : requests)
            QCOMPARE(request.params.value(QStringLiteral("kode")), id);
        // What the service answers to an id that was sent is left open; only a refused id has to
        // come back without data.
        if (!sent)
            QVERIFY(!r.data);
    }

    void bearerStaysOnTheApiOrigin() {
        FakeService other;
        // Port 0 asks the system for a free port. An origin includes the port, so this service is
        // a foreign one even on the same host.
        QVERIFY(other.listen(0));
        other.route(
            "GET", "/luar",
            [](FakeRequest&) {
                return FakeResponse::result({{"jumlah", 2}});
            },
            FakeAccess::Open);
        const QString away = other.baseUrl() + "/luar";
        fake.service().route(
            "GET", "/pindah",
            [away](FakeRequest&) {
                return FakeResponse::empty(302).header("Location", away.toUtf8());
            },
            FakeAccess::Open);
        fake.service().route(
            "GET", "/sini",
            [](FakeRequest&) { return FakeResponse::empty(302).header("Location", "/pindah"); },
            FakeAccess::Open);
        fake.signIn();

        // Redirected within the API origin, then away from it.
        const auto r = waitTask(apiClient().get(counterAt("/sini")));
        // The 2 comes only from /luar, so both redirects were followed: /sini to /pindah, then
        // /pindah to the other service.
        QCOMPARE(r.data.value_or(Counter{}).jumlah, qint64(2));
        // The first hop stays on the API origin and must keep the bearer; otherwise the client
        // would lose the sign-in on any redirect within the service.
        QVERIFY(fake.service().requests("GET", "/pindah").value(0).hasHeader("Authorization"));
        QCOMPARE(other.requests().size(), 1);
        QVERIFY(!other.requests()[0].hasHeader("Authorization"));

        // A full address on another origin never gets the bearer.
        QVERIFY(waitTask(apiClient().get(counterAt(away))).data);
        // The count includes the redirected request from before, so index 1 is the direct call.
        QCOMPARE(other.requests().size(), 2);
        QVERIFY(!other.requests()[1].hasHeader("Authorization"));
    }
};

// Runs the tests with an event loop but no GUI, so no display is needed. The .moc include after it
// is required because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstApiClient)
#include "tst_api_client.moc"

// Streamed bodies and downloads against the fake service.
#include "api/api_client.h"
#include "fake_service_fixture.h"
#include "fake_service_thread.h"
#include "quiet_period.h"
#include "wait_task.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

using wire::Json;

namespace {

// Byte i of a body is i*7 mod 251: any lost, doubled or moved piece shows.
QByteArray pattern(qint64 offset, qint64 length) {
    // The loop writes each byte, so the buffer needs no clearing first. The value depends on the
    // offset in the whole body: byte 36 is 252 mod 251 = 1 whichever piece carries it, so pieces
    // made separately join into pattern(0, size). The values repeat every 251 bytes, a prime, so a
    // loss of a power of two such as 64 KiB still shifts them visibly.
    QByteArray out(length, Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i)
        out[i] = char(((offset + i) * 7) % 251);
    return out;
}

// Registers a member-only GET route whose body is made piece by piece. The answer announces the
// full size even when breakAt is set, so a break shows as a body shorter than announced; -1 means
// no break.
void serveBody(FakeService& service, const QString& path, qint64 size, qint64 breakAt = -1) {
    service.route(
        "GET", path,
        [size, breakAt](FakeRequest&) {
            // The values are captured by copy because the producer is called for further pieces
            // after the handler has returned.
            return FakeResponse::stream(size, [breakAt](qint64 offset, qint64 max) {
                if (breakAt >= 0 && offset >= breakAt)
                    return QByteArray(); // the connection breaks here
                // The piece before the break is shortened to end exactly on it: 100 bytes before
                // breakAt, at most 100 are given, and the next call returns nothing.
                return pattern(offset, breakAt >= 0 ? qMin(max, breakAt - offset) : max);
            });
        },
        FakeAccess::Member);
}

// What one pass over a stream gave: the bytes, a copy of the progress calls, and whether the end
// was a proper one.
struct Read {
    QByteArray bytes;
    QList<QPair<qint64, qint64>> progress;
    bool completed = false;
};

// The stream is taken by value, so the coroutine's frame keeps it alive while it is suspended. The
// list behind calls is not owned and must outlive the task.
QCoro::Task<Read> readAll(std::shared_ptr<ByteStream> stream, QList<QPair<qint64, qint64>>* calls) {
    Read out;
    // next() gives no value at the end of a whole body and after a break alike, so the loop's end
    // proves nothing and completed() has to be asked afterwards.
    while (auto piece = co_await stream->next())
        out.bytes += *piece;
    out.completed = stream->completed();
    out.progress = *calls;
    co_return out;
}

} // namespace

class TstApiStream : public QObject {
    Q_OBJECT
    FakeServiceFixture fake;

private Q_SLOTS:
    // Qt runs this before each data row too, so every row starts with a reset service and a
    // signed-in client, as the member-only routes need.
    void init() {
        fake.reset();
        fake.signIn();
    }

    // A body is complete only when its end is known: the length matched or the last chunk came.
    // One that merely stopped when the connection closed could be half a book.
    void streamsWithProgress_data() {
        QTest::addColumn<QString>("framing");
        QTest::addColumn<bool>("complete");
        QTest::newRow("content-length") << "length" << true;
        QTest::newRow("chunked") << "chunked" << true;
        QTest::newRow("ends when the connection closes") << "close" << false;
    }
    void streamsWithProgress() {
        QFETCH(QString, framing);
        QFETCH(bool, complete);
        const bool withLength = framing == "length";
        // The odd 17 bytes make the last piece a short one, not a full buffer.
        const qint64 size = 3 * 1024 * 1024 + 17;
        serveBody(fake.service(), "/asset/:id", size);
        // With both faults off the answer carries a Content-Length; each of the other two rows
        // switches one on.
        fake.service().faults().noContentLength = framing == "close";
        fake.service().faults().chunked = framing == "chunked";
        QList<QPair<qint64, qint64>> calls;
        // The call returns with a stream whose body is still to be read; readAll below does that.
        // The progress callback holds a reference to calls, so the list is declared first and
        // lives until the body has been read.
        auto r = waitTask(apiClient().openStream(fake.baseUrl() + "/asset/buku-1",
                                                 [&calls](qint64 received, qint64 total) {
                                                     calls.append({received, total});
                                                 }));
        QCOMPARE(r.statusCode, std::optional<int>(200));
        QVERIFY(r.data && *r.data);
        QVERIFY(fake.service().requests().value(0).hasHeader("Authorization"));
        const Read read = waitTask(readAll(*r.data, &calls));
        QCOMPARE(read.completed, complete);
        // The sizes are compared first, so a lost piece is reported as two numbers before the
        // bytes themselves are compared. Both hold in the "close" row as well: all bytes arrive,
        // and just the proof of the end is missing.
        QCOMPARE(read.bytes.size(), size);
        QCOMPARE(read.bytes, pattern(0, size));
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.last().first, size);
        // Without a Content-Length the total is unknown and is reported as -1 in each call, never
        // as a guess from what has come so far.
        for (const auto& [received, total] : calls)
            QCOMPARE(total, withLength ? size : qint64(-1));
    }

    void slowReaderHoldsBackTheSender() {
        // Shared with the route, which stays registered in the fixture after this function
        // returns; a reference to a local would then dangle.
        auto produced = std::make_shared<qint64>(0);
        constexpr qint64 size = 200LL * 1024 * 1024;
        fake.service().route("GET", "/asset/:id", [produced](FakeRequest&) {
            return FakeResponse::stream(size, [produced](qint64, qint64 max) {
                *produced += max;
                return QByteArray(max, 'x');
            });
        });
        auto r = waitTask(apiClient().openStream(fake.baseUrl() + "/asset/besar"));
        QVERIFY(r.data);
        // The event loop has to run during the pause: the service could not send, and the test
        // would pass for the wrong reason, if the thread just slept.
        quietPeriod(500); // nobody reads
        // Read-ahead of the client plus the kernel's socket buffers, far below the body.
        QVERIFY2(*produced < 32LL * 1024 * 1024, qPrintable(QString::number(*produced)));
        // The held-back stream must still deliver once it is read. One piece proves it, and the
        // abort spares the test the rest of the 200 MiB.
        const auto piece = waitTask((*r.data)->next());
        QVERIFY(piece && !piece->isEmpty());
        (*r.data)->abort();
    }

    void brokenStreamIsNotComplete() {
        // 4 MiB are announced and the connection ends after 1 MiB.
        serveBody(fake.service(), "/asset/:id", 4 * 1024 * 1024, 1024 * 1024);
        auto r = waitTask(apiClient().openStream(fake.baseUrl() + "/asset/x"));
        QVERIFY(r.data);
        // No progress callback was given to openStream, so this stays empty; readAll just needs a
        // list to copy.
        QList<QPair<qint64, qint64>> calls;
        const Read read = waitTask(readAll(*r.data, &calls));
        QVERIFY(!read.completed);
        // Just an upper bound: how much of the first 1 MiB is handed over before the break is
        // noticed is not fixed.
        QVERIFY(read.bytes.size() < 4 * 1024 * 1024);
    }

    void streamErrorCarriesItsBody() {
        // No route matches, so the service answers 404. The error body is read by the client
        // itself and becomes the message; the caller gets no stream to drain.
        auto r = waitTask(apiClient().openStream(fake.baseUrl() + "/tidak-ada"));
        QCOMPARE(r.statusCode, std::optional<int>(404));
        QVERIFY(!r.data);
        QVERIFY(r.message().contains("Cannot GET /tidak-ada"));
    }

    // An error answer longer than Qt's read-ahead comes whole, with its message, however busy
    // the window's thread is when its headers come: Qt's HTTP thread, paused with its read-ahead
    // full, reads on only once that is emptied (a larger read buffer alone left it waiting for
    // the time-out, and the member read "no connection").
    void longErrorAnswerComesWholeOnABusyThread_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("stream") << "stream";
        QTest::newRow("download") << "download";
    }
    void longErrorAnswerComesWholeOnABusyThread() {
        QFETCH(QString, road);
        // The timer below keeps this thread asleep most of the time. A service that shared the
        // thread would be held up too, and its headers would not arrive while the client is busy.
        FakeServiceThread remote;
        remote.with([](FakeService& service) {
            service.route(
                "GET", "/asset/:id",
                [](FakeRequest&) {
                    // Not raw strings: moc loses its place in one that ends in a quote.
                    const QByteArray body =
                        // NOLINTNEXTLINE(modernize-raw-string-literal)
                        QByteArray("{\"message\":\"Layanan sedang sibuk\",\"detail\":\"") +
                        QByteArray(6 * 1024 * 1024, 'x') + "\"}";
                    return FakeResponse::text(503, body, "application/json");
                },
                FakeAccess::Open);
        });
        // Fires while waitTask runs the event loop: with 10 ms between sleeps of 200 ms, little
        // time is left for handling the answer.
        QTimer drawing; // the UI thread busy 200 ms at a time, as while it draws or lays out
        drawing.setInterval(10);
        connect(&drawing, &QTimer::timeout, this, [] { QThread::msleep(200); });
        drawing.start();
        const QString address = remote.baseUrl() + "/asset/x";
        QTemporaryDir dir;
        // failureAs turns the stream's answer into the type download returns, so one set of checks
        // serves both roads. The download's cap of 1 GiB is far above the 6 MiB body and plays no
        // part in the result.
        const auto r = road == "stream"
                           ? waitTask(apiClient().openStream(address)).failureAs<std::monostate>()
                           : waitTask(apiClient().download(APIParam<Json>{.path = address},
                                                           dir.filePath("buku.pdf"), 1 << 30));
        drawing.stop();
        QVERIFY(!r.isConnectionError());
        QCOMPARE(r.statusCode, std::optional<int>(503));
        QCOMPARE(r.message(), QStringLiteral("Layanan sedang sibuk"));
    }

    // Error bodies that could take more than a frame are decoded on a worker thread, on every
    // road an answer takes.
    void longErrorBodiesAreDecodedOffTheUiThread_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("offThread");
        // The limit comes from the client's own constant, so the rows follow it when it changes.
        // It is inclusive: a body of exactly this size already goes to the worker.
        const qint64 from = APIClient::kParseOnWorkerFrom;
        for (const QString road : {"whole", "stream", "download"}) {
            QTest::addRow("%s, small", qPrintable(road)) << road << qint64(100) << false;
            QTest::addRow("%s, at the worker size", qPrintable(road)) << road << from << true;
            QTest::addRow("%s, megabytes", qPrintable(road)) << road << qint64(8 << 20) << true;
        }
    }
    void longErrorBodiesAreDecodedOffTheUiThread() {
        QFETCH(QString, road);
        QFETCH(qint64, size);
        QFETCH(bool, offThread);
        fake.service().route(
            "GET", "/asset/:id",
            [size](FakeRequest&) {
                // NOLINTNEXTLINE(modernize-raw-string-literal)
                const QByteArray head = "{\"message\":\"Sedang sibuk\",\"isi\":\"";
                // The filler makes the body exactly size bytes, which the row at the limit depends
                // on. For 100: 33 bytes of head, 65 of filler and the 2 closing characters.
                const QByteArray body = head + QByteArray(size - head.size() - 2, 'x') + "\"}";
                return FakeResponse::text(503, body, "application/json");
            },
            FakeAccess::Open);
        // Static, so the probe needs no capture, and atomic, because a worker thread may write it
        // while this thread reads it later.
        static std::atomic<QThread*> decodedOn{nullptr};
        // A static is initialised once, so the thread noted by the row before has to be cleared.
        decodedOn = nullptr;
        setErrorBodyProbe([] { decodedOn = QThread::currentThread(); });
        const QString address = fake.baseUrl() + "/asset/x";
        QTemporaryDir dir;
        APIResponse<std::monostate> r;
        if (road == "whole")
            r = waitTask(apiClient().get(APIParam<Json>{.path = address}))
                    .failureAs<std::monostate>();
        else if (road == "stream")
            r = waitTask(apiClient().openStream(address)).failureAs<std::monostate>();
        else
            r = waitTask(apiClient().download(APIParam<Json>{.path = address},
                                              dir.filePath("buku.pdf"), 1 << 30));
        // Removed before the checks, since a failed check returns at once and would leave the
        // probe set for later tests.
        setErrorBodyProbe(nullptr);
        QCOMPARE(r.statusCode, std::optional<int>(503));
        QCOMPARE(r.message(), QStringLiteral("Sedang sibuk"));
        // Only the message is kept: the rest would be freed on this thread.
        QVERIFY(r.error && std::holds_alternative<Json>(*r.error));
        QCOMPARE(std::get<Json>(*r.error).dump(), Json({{"message", "Sedang sibuk"}}).dump());
        // Without this check a probe that never ran would pass the worker rows, as null also
        // differs from the current thread.
        QVERIFY(decodedOn.load());
        QCOMPARE(decodedOn.load() != QThread::currentThread(), offThread);
    }

    // An error answer is read whole, so it has the cap of every answer read whole: an endless
    // one is dropped near the cap and reads as unreadable.
    void endlessStreamErrorIsDroppedAtTheCap() {
        fake.service().route("GET", "/asset/:id", [](FakeRequest&) {
            FakeResponse r = FakeResponse::stream(
                qint64(1) << 30, [](qint64, qint64 max) { return QByteArray(max, 'x'); });
            // The stream answer is made first and then given an error status, so the client meets
            // a failure whose body is announced as 1 GiB.
            r.status = 500;
            return r;
        });
        auto r = waitTask(apiClient().openStream(fake.baseUrl() + "/asset/galat"));
        QCOMPARE(r.statusCode, std::optional<int>(500));
        QVERIFY(!r.data);
        // The part that was read is no usable error body, so the member gets the general text for
        // an unreadable answer, while the status stays known.
        QCOMPARE(r.message(), QString::fromUtf8(kReadFailureMessage));
        // A reference to the service's own report, so the waiting check below sees the change when
        // the stream ends.
        const FakeStreamReport& sent = fake.service().lastStream();
        // The service notices the closed connection some time after the client's call has
        // returned, so this polls instead of checking once.
        QTRY_VERIFY(sent.ended);
        QVERIFY(sent.cutByClient);
        // The slack allows for bytes the service had already passed to the sockets when the client
        // stopped reading.
        QVERIFY2(sent.bytesSent <= APIClient::kMaxAnswerBytes + kFakeSocketSlack,
                 qPrintable(QStringLiteral("%1 bytes sent").arg(sent.bytesSent)));
    }

    void downloadNeverLeavesPartialFile_data() {
        QTest::addColumn<QString>("outcome");
        QTest::newRow("complete") << "complete";
        QTest::newRow("complete, chunked") << "chunked";
        QTest::newRow("broken mid-body") << "broken";
        // With neither a length nor chunks, a break looks just like a normal end, so the download
        // must count it as a failure.
        QTest::newRow("broken, no length or chunks") << "broken-unframed";
        QTest::newRow("broken mid-chunks") << "broken-chunked";
        QTest::newRow("error status") << "404";
        QTest::newRow("time-out mid-body") << "stall";
        QTest::newRow("folder cannot be written") << "unwritable";
        QTest::newRow("length over the cap") << "over-declared";
        QTest::newRow("endless, chunked") << "over-endless";
    }
    void downloadNeverLeavesPartialFile() {
        QFETCH(QString, outcome);
        // The endless row needs a body that cannot finish before the cap stops it; 2 MiB are
        // enough for the others.
        const qint64 size = outcome == "over-endless" ? qint64(1) << 30 : 2 * 1024 * 1024;
        // The over-cap rows read with a cap under the body's size.
        const qint64 cap = outcome.startsWith("over") ? 1024 * 1024 - 1 : size;
        // The three broken rows stop halfway, at 1 MiB of 2 MiB, so some bytes may already be in
        // the partial file when the break comes.
        serveBody(fake.service(), "/asset/:id", size, outcome.startsWith("broken") ? size / 2 : -1);
        fake.service().faults().noContentLength = outcome == "broken-unframed";
        fake.service().faults().chunked =
            outcome == "chunked" || outcome == "broken-chunked" || outcome == "over-endless";
        if (outcome == "stall") {
            // The pause of 1000 ms between pieces is longer than the 300 ms time-out, so the call
            // gives up in the middle of the body.
            apiClient().setTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
            fake.service().faults().streamPieceDelayMs = 1000;
        }
        QTemporaryDir dir;
        // The folder "tidak-ada" is not created in the fresh temporary folder, so the file cannot
        // be opened there.
        const QString target =
            dir.filePath(outcome == "unwritable" ? "tidak-ada/buku.pdf" : "buku.pdf");
        const QString path = outcome == "404" ? "/asset-hilang/x" : "/asset/x";
        // In the rows other than the two over-cap ones the cap equals the body's size, so
        // "complete" and "chunked" also prove that a body of exactly the cap is accepted.
        const auto r = waitTask(apiClient().download(APIParam<Json>{.path = path}, target, cap));
        // Holds for success as well: a download's result is the file, so a good one is told by
        // status 200 and no error.
        QVERIFY(!r.data);
        // Checked for every outcome: after success the partial file has become the target, after a
        // failure it has been removed.
        QVERIFY(!QFile::exists(target + ".part"));
        if (outcome == "complete" || outcome == "chunked") {
            QCOMPARE(r.statusCode, std::optional<int>(200));
            QVERIFY(!r.error);
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), pattern(0, size));
        } else {
            QVERIFY(!QFile::exists(target));
            if (outcome == "404") {
                QCOMPARE(r.statusCode, std::optional<int>(404));
                QVERIFY(r.message().contains("Cannot GET"));
            } else if (outcome.startsWith("over")) {
                // The headers had come before the cap was met, so the status is still 200 and the
                // failure shows in the message.
                QCOMPARE(r.statusCode, std::optional<int>(200));
                QCOMPARE(r.message(), QString::fromUtf8(kReadFailureMessage));
                const FakeStreamReport& sent = fake.service().lastStream();
                // Just the endless body has to be cut off by the client. For the declared length,
                // nothing is checked about how much was sent.
                if (outcome == "over-endless") {
                    QTRY_VERIFY(sent.ended);
                    QVERIFY(sent.cutByClient);
                }
            } else if (outcome == "unwritable") {
                // A storage failure with its own message, not a connection error.
                QCOMPARE(r.statusCode, std::optional<int>(200));
                QVERIFY(!r.isConnectionError());
                QCOMPARE(r.message(), QString::fromUtf8(kLocalWriteFailureMessage));
            } else {
                // Left for this branch are the three broken bodies and the time-out.
                QVERIFY(r.isConnectionError());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstApiStream)
#include "tst_api_stream.moc"

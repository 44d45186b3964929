// How long the window's thread stalls while outside input of a hostile size comes in, each step
// measured as the longest gap between ticks of a precise 16 ms timer on that thread
// (bench/responsiveness/stall_meter.h):
// - a 10 MiB and a 15 MiB catalogue answer on the path the window takes: the host's own window
//   (the app's entry routine, 1280 x 800, offscreen) on the home tab, whose pull-to-refresh asks
//   again for its lists; the pinned books' answer comes over a real socket from the fake service,
//   which serves from a thread of its own. Three runs each; judged are the longest stall while
//   the answer streams in (first to last byte), the longest from its last byte to its rows on
//   screen (and two frames more), and the time from the request to the rows beside the floor: a
//   bare QNetworkAccessManager fetching the same answer over the same socket and QJsonDocument
//   reading it;
// - the book's screens on hostile answers (hostile_answers.cpp): the detail with a null in every
//   field, a 503 on the detail and on the book file with a small page, a 15 MiB page and 15 MiB
//   of JSON; three runs each, beside the ordinary detail and a bare QNetworkAccessManager on the
//   window's thread fetching and reading the same answer;
// - a 10 MiB photo picked on the profile screen (read, sent, the profile reloaded), beside a bare
//   QNetworkAccessManager sending the same file as a multipart form;
// - the PDF page-tree bomb opened in the app's PDF view (pdf_bomb_case.cpp).
// Targets: no stall above 50 ms; the peak memory of the 15 MiB answer under 4 times its size; the
// rows within 2 times the floor's time.
// Usage: velmora_responsiveness_bench

#include "bench_stats.h"
#include "catalogue_sample.h"
#include "host_window.h"
#include "hostile_answers.h"
#include "pdf_bomb_case.h"
#include "stall_meter.h"

#include "presentation/index/controller/index_controller.h"
#include "presentation/profile/controller/profile_controller.h"
#include "routes/registry.h"
#include "utils/detached_task.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>

using namespace velmora;

namespace {

constexpr double kStallTargetMs = 50;
constexpr double kMemoryTargetRatio = 4;
constexpr double kRowsTargetRatio = 2;
constexpr int kLimitMs = 120000;
constexpr int kRuns = 3;
constexpr qsizetype kMiB = 1024 * 1024;

// A catalogue answer of about `bytes`, and the number of its items.
std::pair<QByteArray, int> catalogueAnswer(qsizetype bytes) {
    // Items grow with their number: measured on a first page, then scaled.
    const int sample = 1000;
    const double perItem = double(bench::cataloguePageText(sample).size()) / sample;
    const int items = int(double(bytes) / perItem);
    return {QByteArray::fromStdString(bench::cataloguePageText(items)), items};
}

struct AnswerFigures {
    bench::Stalls stalls;
    bench::Stalls::Gap whileStreaming; // the longest stall from the first byte to the last
    bench::Stalls::Gap afterLastByte;  // the longest stall from the last byte on
    double requestToRowsMs = -1;       // from the reload's start to the rows on screen
    int shown = 0;
    double peakGrowthMiB = 0;
};

// The count of the home tab's pinned row as its view has it.
int pinnedRowCount(bench::HostWindow& host) {
    QQuickItem* row = host.find(QStringLiteral("rowPin"));
    QQuickItem* covers = row ? host.find(QStringLiteral("covers"), row) : nullptr;
    return covers ? covers->property("count").toInt() : -1;
}

// The pinned books are answered with `body` (the other catalogue lists with a small page); the
// home tab reloads and the step ends two frames after the pinned row shows all of its items.
AnswerFigures refreshHome(bench::ServiceThread& service, bench::HostWindow& host,
                          const QByteArray& body, int items) {
    auto firstByteAt = std::make_shared<std::atomic<qint64>>(0);
    auto lastByteAt = std::make_shared<std::atomic<qint64>>(0);
    service.run([body, firstByteAt, lastByteAt](FakeService& fake) {
        const QByteArray small = QByteArray::fromStdString(bench::cataloguePageText(10));
        fake.route(
            "GET", "/buku-perpustakaan/by-id/:id",
            [body, small, firstByteAt, lastByteAt](FakeRequest& request) {
                const bool pinned = request.queryValue(QStringLiteral("isPin")) == "true";
                const QByteArray answer = pinned ? body : small;
                return FakeResponse::stream(
                    answer.size(),
                    [answer, pinned, firstByteAt, lastByteAt](qint64 offset, qint64 maxBytes) {
                        if (pinned && offset == 0)
                            firstByteAt->store(bench::steadyNowNs());
                        if (pinned && offset + maxBytes >= answer.size())
                            lastByteAt->store(bench::steadyNowNs());
                        return answer.mid(offset, maxBytes);
                    },
                    "application/json");
            },
            FakeAccess::Open);
    });
    IndexController& index = Registry::global().find<IndexController>();
    AnswerFigures figures;
    std::optional<QCoro::Task<>> reload;
    int framesAfter = -1;
    qint64 startedAt = 0;
    qint64 rowsAt = 0;
    // An idle window draws no frame of its own: each of the two frames after the rows is asked
    // for (waiting for one unasked left the step to the banner's next turn, 8 s later).
    const QMetaObject::Connection frames =
        QObject::connect(&host.window(), &QQuickWindow::frameSwapped, &host.window(), [&] {
            if (framesAfter >= 0 && ++framesAfter < 2)
                host.window().update();
        });
    const double before = bench::residentMiB();
    bench::resetPeakResident();
    figures.stalls = bench::measureStalls(
        [&] {
            startedAt = bench::steadyNowNs();
            reload.emplace(index.onInit());
        },
        [&] {
            if (framesAfter < 0 && pinnedRowCount(host) == items) {
                rowsAt = bench::steadyNowNs();
                framesAfter = 0;
                host.window().update();
            }
            return framesAfter >= 2;
        },
        kLimitMs);
    QObject::disconnect(frames);
    figures.peakGrowthMiB = bench::peakResidentMiB() - before;
    figures.shown = pinnedRowCount(host);
    const qint64 firstByte = firstByteAt->load();
    const qint64 lastByte = lastByteAt->load();
    if (lastByte > 0) {
        figures.whileStreaming = figures.stalls.longestGapBetween(firstByte, lastByte);
        figures.afterLastByte = figures.stalls.longestGapFrom(lastByte);
    } else {
        figures.whileStreaming.ms = -1; // the answer never ended
        figures.afterLastByte.ms = -1;
    }
    if (rowsAt > 0)
        figures.requestToRowsMs = double(rowsAt - startedAt) / 1e6;
    return figures;
}

// The floor of the time from the request to the rows: the pinned books' answer as the last step
// set it, fetched over the same socket by a bare QNetworkAccessManager and read by QJsonDocument;
// -1 when it did not come whole.
double bareFetchMs(bench::ServiceThread& service) {
    QNetworkAccessManager network;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = network.get(QNetworkRequest(
        QUrl(service.baseUrl() + QStringLiteral("/buku-perpustakaan/by-id/") +
             QString::fromLatin1(fake_sample::kLibraryId) + QStringLiteral("?isPin=true"))));
    bench::HostWindow::waitUntil([reply] { return reply->isFinished(); }, kLimitMs);
    const bool read = !QJsonDocument::fromJson(reply->readAll()).isNull();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    delete reply;
    return read ? ms : -1;
}

// The stall of the window's thread while a bare network manager on it reads the file at `path`
// and sends it as the one part of a multipart form, as the profile's photo goes.
bench::Stalls bareUploadStall(bench::ServiceThread& service, const QString& path) {
    service.run([](FakeService& fake) {
        fake.route(
            "PATCH", "/bare/foto", [](FakeRequest&) { return FakeResponse::empty(200); },
            FakeAccess::Open);
    });
    QNetworkAccessManager network;
    const QUrl url(service.baseUrl() + QStringLiteral("/bare/foto"));
    std::unique_ptr<QNetworkReply> reply;
    return bench::measureStalls(
        [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return;
            auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral(R"(form-data; name="foto"; filename="foto.jpg")"));
            part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
            part.setBody(file.readAll());
            form->append(part);
            reply.reset(network.sendCustomRequest(QNetworkRequest(url), "PATCH", form));
            form->setParent(reply.get());
        },
        [&] { return reply && reply->isFinished(); }, kLimitMs);
}

bool report(const char* what, double stallMs, const bench::Stalls& stalls, const char* outcome) {
    const bool met = stalls.ended && stallMs >= 0 && stallMs <= kStallTargetMs;
    std::printf("%-28s longest stall %8.1f ms (target <= %.0f ms), %s after %.0f ms\n", what,
                stallMs, kStallTargetMs, outcome, stalls.totalMs);
    return met;
}

bool report(const char* what, const bench::Stalls& stalls, const char* outcome) {
    return report(what, stalls.longestGapMs, stalls, outcome);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);             // as the host makes it
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
    bool met = true;
    std::printf("load averages at the start: %s\n", bench::loadAverages().constData());

    bench::ServiceThread service;
    bench::HostWindow host(service);
    if (!host.started() || !host.reachedHome()) {
        std::fprintf(stderr, "the host's window did not reach its home tab\n");
        return 1;
    }
    // The home tab as it first loads (its rows from the sample catalogue).
    if (!bench::HostWindow::waitUntil([&] { return pinnedRowCount(host) > 0; }, kLimitMs)) {
        std::fprintf(stderr, "the home tab did not show its pinned row\n");
        return 1;
    }

    // Catalogue answers on the home tab.
    for (const qsizetype mib : {10, 15}) {
        QByteArray body;
        int items = 0;
        std::tie(body, items) = catalogueAnswer(mib * kMiB);
        const double bodyMiB = double(body.size()) / kMiB;
        for (int run = 1; run <= kRuns; ++run) {
            const AnswerFigures figures = refreshHome(service, host, body, items);
            const QByteArray what = "catalogue answer " + QByteArray::number(bodyMiB, 'f', 1) +
                                    " MiB #" + QByteArray::number(run) + ":";
            const QByteArray outcome = QByteArray::number(figures.shown) + " of " +
                                       QByteArray::number(items) + " books shown";
            met = report(what.constData(), figures.afterLastByte.ms, figures.stalls,
                         outcome.constData()) &&
                  met;
            const double floorMs = bareFetchMs(service);
            const bool streamingMet =
                figures.whileStreaming.ms >= 0 && figures.whileStreaming.ms <= kStallTargetMs;
            const bool rowsMet = figures.requestToRowsMs >= 0 && floorMs > 0 &&
                                 figures.requestToRowsMs <= kRowsTargetRatio * floorMs;
            std::printf("%-28s while it streams in: longest stall %.1f ms (target <= %.0f ms); "
                        "request to rows %.1f ms, bare fetch and read %.1f ms = %.2fx (target "
                        "<= %.0fx)\n",
                        "", figures.whileStreaming.ms, kStallTargetMs, figures.requestToRowsMs,
                        floorMs, floorMs > 0 ? figures.requestToRowsMs / floorMs : 0,
                        kRowsTargetRatio);
            met = met && streamingMet && rowsMet;
            met = met && figures.shown == items;
            const double ratio = figures.peakGrowthMiB / bodyMiB;
            std::printf("%-28s of it on the window's thread %.1f ms (whole reload: %.1f ms), "
                        "peak memory +%.1f MiB = %.2fx the answer%s\n",
                        "", figures.afterLastByte.cpuMs, figures.stalls.longestGapMs,
                        figures.peakGrowthMiB, ratio, mib == 15 ? " (target < 4x)" : "");
            if (mib == 15)
                met = met && ratio < kMemoryTargetRatio;
        }
    }

    // The book's screens on hostile answers, beside the same answer fetched bare.
    {
        const QByteArray html = "text/html; charset=utf-8";
        const QByteArray page = "<html><body><h1>503 Service Unavailable</h1></body></html>";
        QByteArray largePage = page;
        largePage.reserve(15 * kMiB);
        while (largePage.size() < 15 * kMiB)
            largePage += "<p>" + QByteArray(1020, 'x') + "</p>\n";
        // A service's own error with a long list beside its message: a million small nodes.
        QByteArray largeJson = R"({"message":"Layanan sedang sibuk","detail":[)";
        largeJson.reserve(15 * kMiB + 64);
        while (largeJson.size() < 15 * kMiB)
            largeJson += R"({"kode":503,"ok":false},)";
        largeJson += R"({"kode":503,"ok":false}]})";
        const QList<bench::ErrorBody> bodies{
            {"small page", page, html},
            {"15 MiB page", largePage, html},
            {"15 MiB JSON", largeJson, "application/json"},
        };
        for (const bench::HostileCase& step :
             bench::measureHostileAnswers(service, kRuns, bodies, kLimitMs)) {
            const QByteArray what = step.name + ':';
            const double gap = step.stalls.longestGapMs;
            met = report(what.constData(), step.stalls, step.outcome.constData()) && met;
            std::printf("%-28s of it on the window's thread %.1f ms; bare fetch and read of the "
                        "same answer: longest stall %.1f ms\n",
                        "", step.stalls.longestGapFrom(0).cpuMs, step.bare.longestGapMs);
            met = met && step.settled && gap >= 0;
        }
    }

    // A 10 MiB photo picked on the profile screen.
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("foto.jpg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray noise(10 * kMiB, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()),
                                              noise.size() / 4);
        file.write(noise);
        file.close();
        ProfileController profile;
        std::optional<QCoro::Task<>> change;
        bool changed = false;
        auto pick = [&]() -> QCoro::Task<> {
            co_await profile.gantiFotoProfil(path);
            changed = true;
        };
        const bench::Stalls stalls = bench::measureStalls([&] { change.emplace(pick()); },
                                                          [&] { return changed; }, kLimitMs);
        bool uploaded = false;
        service.run([&uploaded](FakeService& fake) {
            uploaded = fake.count("PATCH", "/auth/foto-profil") == 1;
        });
        met = report("photo 10.0 MiB:", stalls, uploaded ? "sent" : "NOT sent") && met;
        met = met && uploaded;
        std::printf("%-28s of it on the window's thread %.1f ms; bare upload of the same file: "
                    "longest stall %.1f ms\n",
                    "", stalls.longestGapFrom(0).cpuMs,
                    bareUploadStall(service, path).longestGapMs);
    }

    // The page-tree bomb in the PDF view.
    {
        const bench::PdfBombFigures figures = bench::measurePdfTreeBomb(kLimitMs);
        const char* outcome = figures.failed         ? "refused"
                              : figures.stalls.ended ? "opened"
                                                     : "still loading";
        const QByteArray what =
            "PDF tree bomb (" + QByteArray::number(bench::pdfTreeBomb(20).size()) + " bytes):";
        met = report(what.constData(), figures.stalls, outcome) && met;
        std::printf("%-28s %d pages claimed, peak memory +%.1f MiB\n", "", figures.pageCount,
                    figures.peakGrowthMiB);
    }

    std::printf("load averages at the end: %s\n", bench::loadAverages().constData());
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}

// The browsing core against the fake service, in this process:
// 1. Home rows: every answer delayed by 100 ms; the time from the start of the ten list requests
//    to the home tab's five rows (and the library) being filled, and from the start of onInit;
//    and how close together the ten reach the service (from the first of them to the last).
// 2. A search grid paged to 1,000 books and scrolled back: peak memory, and whether a cover still
//    in the decoded-image cache is ever decoded again.
//    The home rows again through an https front speaking HTTP/1.1, then HTTP/2, to the app
//    (tls_front.h), for comparison.
// Prints its figures with their targets and ends with "targets met" or "TARGETS MISSED".

#include "bench_stats.h"
#include "tls_front.h"

#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "routes/fake_catalogue_data.h"

#include "api/api_client.h"
#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
#include "session/library_context.h"
#include "shared/image/public_image_provider.h"
#include "shared/paging/catalogue_pager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

using bench::median;
using bench::peakResidentMiB;

namespace {

constexpr int kDelayMs = 100;
constexpr int kRuns = 5;
constexpr int kBooks = 1000;
constexpr double kMemoryTargetMiB = 300;

bool homeFilled(IndexController& index) {
    for (RecordListModelBase* list :
         {index.bukuBaruDibaca(), index.bukuTerpopuler(), index.bukuPin(), index.bukuTerbaru(),
          index.bukuTerpopulerMingguan()}) {
        if (!list->loaded())
            return false;
    }
    return Registry::global().find<LibraryContext>().hasPerpustakaan();
}

// The ten list requests of the library context, as the service logs them.
QSet<QString> tenRequests() {
    const QString id = QString::fromLatin1(fake_sample::kLibraryId);
    return {"GET /hak-akses/all-access",
            "GET /perpustakaan/" + QString::fromLatin1(fake_sample::kLibraryCode),
            "GET /buku-perpustakaan/by-id/" + id + "?isPin=true",
            "GET /buku-perpustakaan/by-id/" + id + "?buku%5Bpromo%5D%5Bnoteql%5D=null",
            "GET /buku-perpustakaan/by-id/" + id,
            "GET /katalog-buku-perpustakaan/" + id,
            "GET /buku-perpustakaan/baru-dibaca/" + id,
            "GET /buku-perpustakaan/terpopuler/" + id,
            "GET /buku-perpustakaan/terpopuler/" + id + "?days=7",
            "GET /buku-perpustakaan/terbaru/" + id};
}

// Notes, about every millisecond while the event loop runs, when the first and the last of the
// ten requests had reached the service.
class TenArrivals {
public:
    TenArrivals(FakeService& service, const QElapsedTimer& clock)
        : m_service(service), m_clock(clock), m_ten(tenRequests()) {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { sample(); });
        m_tick.start();
    }

    void sample() {
        if (m_all >= 0)
            return;
        QSet<QString> got;
        for (const FakeRequest& r : m_service.requests()) {
            const QString line =
                QString::fromLatin1(r.method) + u' ' + QString::fromLatin1(r.target);
            if (m_ten.contains(line))
                got.insert(line);
        }
        const double now = m_clock.nsecsElapsed() / 1e6;
        if (!got.isEmpty() && m_first < 0)
            m_first = now;
        if (got == m_ten)
            m_all = now;
    }
    // From the first of the ten at the service to the last; negative until all came.
    double spread() const { return m_all < 0 ? -1 : m_all - m_first; }

private:
    FakeService& m_service;
    const QElapsedTimer& m_clock;
    const QSet<QString> m_ten;
    QTimer m_tick;
    double m_first = -1;
    double m_all = -1;
};

struct HomeFigures {
    double fromTen = 0;   // from the ten requests going out to the rows filled, median ms
    double fromStart = 0; // from onInit starting to the rows filled, median ms
    double spread = 0;    // from the first of the ten at the service to the last, median ms
};

// kRuns home loads against the service as it is set now; each run's figures are printed.
HomeFigures homeRows(FakeServiceFixture& fake, IndexController& index, const char* label) {
    QList<double> fromTen;
    QList<double> fromStart;
    QList<double> spreads;
    for (int run = 0; run < kRuns; ++run) {
        fake.service().clearLog();
        QElapsedTimer clock;
        clock.start();
        TenArrivals arrivals(fake.service(), clock);
        QCoro::waitFor(index.onInit());
        const double tenSent = clock.nsecsElapsed() / 1e6;
        if (!QTest::qWaitFor([&] { return homeFilled(index); }, 10000)) {
            std::fprintf(stderr, "%s, run %d: the home rows did not fill\n", label, run + 1);
            std::exit(1);
        }
        const double filled = clock.nsecsElapsed() / 1e6;
        if (!QTest::qWaitFor([&] { return arrivals.spread() >= 0; }, 10000)) {
            std::fprintf(stderr, "%s, run %d: not all ten requests reached the service\n", label,
                         run + 1);
            std::exit(1);
        }
        fromTen.append(filled - tenSent);
        fromStart.append(filled);
        spreads.append(arrivals.spread());
        std::printf("%s, run %d: rows filled %.1f ms after the ten requests went out, %.1f ms "
                    "after onInit started; the ten reached the service within %.1f ms\n",
                    label, run + 1, filled - tenSent, filled, arrivals.spread());
    }
    return {median(fromTen), median(fromStart), median(spreads)};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool met = true;

    FakeServiceFixture fake;
    fake.reset();
    fake.signIn();
    PrefEntries prefs;
    prefs.append(
        {QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)});
    prefs.append({QStringLiteral("idPerpustakaan"), QString::fromLatin1(fake_sample::kLibraryId)});
    QCoro::waitFor(SharedPreferencesManager::writePrefs(std::move(prefs)));

    // 1. Home rows.
    Registry::global().put(std::make_unique<LibraryContext>());
    Registry::global().lazyPut<IndexController>(true);
    IndexController& index = Registry::global().find<IndexController>();
    (void)QTest::qWaitFor([&] { return homeFilled(index); }, 10000);
    fake.service().faults().delayMs = kDelayMs;
    const HomeFigures plain = homeRows(fake, index, "HTTP/1.1");
    const bool spreadMet = plain.spread < 3 * kDelayMs;
    const bool homeMet = plain.fromTen <= 2 * kDelayMs && spreadMet;
    met = met && homeMet;
    std::printf("home rows after the ten requests: median %.1f ms (target <= %d ms, 2x the %d ms "
                "answer delay)\n",
                plain.fromTen, 2 * kDelayMs, kDelayMs);
    std::printf("ten list requests at the service, first to last: median %.1f ms (target < %d ms, "
                "3x the answer delay; one after the other it would be %d ms)\n",
                plain.spread, 3 * kDelayMs, 9 * kDelayMs);
    std::printf("home rows after onInit started: median %.1f ms (floor %d ms: the visit chain's "
                "three awaited answers come before the ten)\n",
                plain.fromStart, 4 * kDelayMs);

    // The same rows through an https front that speaks HTTP/1.1 or HTTP/2 to the app: over
    // HTTP/1.1 the client opens six connections and the last four of the ten wait for a free
    // one; over HTTP/2 all ten go at once on one. For comparison only: the target above stands.
    const quint16 servicePort = QUrl(fake.baseUrl()).port();
    for (const char* alpn : {"http/1.1", "h2"}) {
        bench::TlsFront front;
        if (!front.start(servicePort, QString::fromLatin1(alpn))) {
            std::printf("over TLS, %s: not measured (%s)\n", alpn, qPrintable(front.error()));
            continue;
        }
        apiClient().setBaseUrl(front.baseUrl());
        // One load first, unmeasured, so the connections to the front are made as they were to
        // the service.
        QCoro::waitFor(index.onInit());
        (void)QTest::qWaitFor([&] { return homeFilled(index); }, 10000);
        const HomeFigures tls = homeRows(fake, index, alpn);
        std::printf("over TLS, %s: home rows after the ten requests: median %.1f ms; the ten at "
                    "the service within %.1f ms; rows after onInit started: median %.1f ms (for "
                    "comparison, no target)\n",
                    alpn, tls.fromTen, tls.spread, tls.fromStart);
        apiClient().setBaseUrl(fake.baseUrl());
    }
    fake.service().faults().delayMs = 0;
    Registry::global().clear();

    // 2. A grid paged to 1,000 books.
    auto& catalogue = fake.service().state<fake_catalogue::CatalogueState>();
    catalogue.pageSize = 20;
    // The sample holds a hidden copy, which no list shows, and another library's copies: count
    // the visible ones of this library.
    const auto visible = std::count_if(
        catalogue.books.cbegin(), catalogue.books.cend(), [](const fake_catalogue::Book& b) {
            return b.isVisible && b.libraryId == QLatin1String(fake_sample::kLibraryId);
        });
    for (int i = 0; i < kBooks - int(visible); ++i) {
        fake_catalogue::Book book = catalogue.books.first();
        book.id = QStringLiteral("bench-%1").arg(i);
        book.itemId = QStringLiteral("bp-bench-%1").arg(i);
        book.judul = QStringLiteral("Buku Uji %1").arg(i);
        book.isVisible = true;
        catalogue.books.append(book);
    }
    CataloguePager pager([] { return CatalogueQuery{}; }, nullptr,
                         [] { return std::optional<QString>(fake_sample::kLibraryId); });

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    PublicImageProvider::installInto(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("benchPager"), &pager);
    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Velmora\n"
        "BookGrid { width: 1280; height: 800; items: benchPager.items; pager: benchPager }",
        QUrl());
    auto* grid = qobject_cast<QQuickItem*>(component.create());
    if (!grid) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    grid->setParentItem(window.contentItem());
    PublicImageLoader& images = PublicImageLoader::instance();
    images.resetCounters();

    QCoro::waitFor(pager.searchNow());
    QElapsedTimer clock;
    clock.start();
    int lastCount = -1;
    while (clock.elapsed() < 120000) {
        QTest::qWait(30);
        if (pager.isLoadingMore())
            continue;
        const double end = grid->property("contentHeight").toDouble() - grid->height();
        if (pager.list().count() >= kBooks && lastCount == pager.list().count())
            break;
        lastCount = pager.list().count();
        grid->setProperty("contentY", grid->property("originY").toDouble() + end);
    }
    QTest::qWait(500);
    const int loaded = pager.list().count();
    // Scroll back over covers decoded a moment ago: none may be decoded again.
    const int decodesAtEnd = images.decodeCount();
    const double contentY = grid->property("contentY").toDouble();
    for (int step = 1; step <= 4; ++step) {
        grid->setProperty("contentY", contentY - step * 200);
        QTest::qWait(80);
    }
    for (int step = 3; step >= 0; --step) {
        grid->setProperty("contentY", contentY - step * 200);
        QTest::qWait(80);
    }
    QTest::qWait(300);
    const int redecoded = images.decodeCount() - decodesAtEnd;
    const double peak = peakResidentMiB();
    const bool gridMet = loaded >= kBooks && peak < kMemoryTargetMiB && redecoded == 0;
    met = met && gridMet;
    std::printf("grid paged to %d books: peak RSS %.1f MiB (target < %.0f MiB); covers decoded "
                "%d, decoded again while cached %d (target 0)\n",
                loaded, peak, kMemoryTargetMiB, decodesAtEnd, redecoded);
    delete grid;

    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}

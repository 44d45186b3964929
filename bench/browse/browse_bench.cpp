// The browsing core against the fake service, in this process:
// 1. Home rows: every answer delayed by 100 ms; the time from the start of the ten list requests
//    to the home tab's five rows (and the library) being filled, and from the start of onInit.
// 2. A search grid paged to 1,000 books and scrolled back: peak memory, and whether a cover still
//    in the decoded-image cache is ever decoded again.
// Prints its figures with their targets and ends with "targets met" or "TARGETS MISSED".

#include "fake_sample_data.h"
#include "fake_service_fixture.h"
#include "routes/fake_catalogue_data.h"

#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "services/shared_preferences_manager.h"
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
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace velmora;

namespace {

constexpr int kDelayMs = 100;
constexpr int kRuns = 5;
constexpr int kBooks = 1000;
constexpr double kMemoryTargetMiB = 300;

double peakResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

bool homeFilled(IndexController& index) {
    for (RecordListModelBase* list :
         {index.bukuBaruDibaca(), index.bukuTerpopuler(), index.bukuPin(), index.bukuTerbaru(),
          index.bukuTerpopulerMingguan()}) {
        if (!list->loaded())
            return false;
    }
    return index.hasPerpustakaan();
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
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
    Registry::global().lazyPut<IndexController>(true);
    IndexController& index = Registry::global().find<IndexController>();
    (void)QTest::qWaitFor([&] { return homeFilled(index); }, 10000);
    fake.service().faults().delayMs = kDelayMs;
    QList<double> fromTen;
    QList<double> fromStart;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(index.onInit());
        const double tenSent = clock.nsecsElapsed() / 1e6;
        if (!QTest::qWaitFor([&] { return homeFilled(index); }, 10000)) {
            std::fprintf(stderr, "run %d: the home rows did not fill\n", run + 1);
            return 1;
        }
        const double filled = clock.nsecsElapsed() / 1e6;
        fromTen.append(filled - tenSent);
        fromStart.append(filled);
        std::printf("run %d: rows filled %.1f ms after the ten requests went out, %.1f ms after "
                    "onInit started\n",
                    run + 1, filled - tenSent, filled);
    }
    const double tenMedian = median(fromTen);
    const double startMedian = median(fromStart);
    const bool homeMet = tenMedian <= 2 * kDelayMs;
    met = met && homeMet;
    std::printf("home rows after the ten requests: median %.1f ms (target <= %d ms, 2x the %d ms "
                "answer delay)\n",
                tenMedian, 2 * kDelayMs, kDelayMs);
    std::printf("home rows after onInit started: median %.1f ms (floor %d ms: the visit chain's "
                "three awaited answers come before the ten)\n",
                startMedian, 4 * kDelayMs);
    fake.service().faults().delayMs = 0;
    Registry::global().clear();

    // 2. A grid paged to 1,000 books.
    auto& catalogue = fake.service().state<fake_catalogue::CatalogueState>();
    catalogue.pageSize = 20;
    for (int i = 0; i < kBooks - 8; ++i) {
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

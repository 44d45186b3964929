// Frame pacing of the host's window at 1280 x 800 while a member scrolls, beside a bare Qt view of
// the same size with the same number of delegates showing the same cover images:
// - the home tab scrolled down and up again, beside a bare ListView of rows of covers;
// - the catalogue grid ("/books") of 1,000 books scrolled from its top to its end, beside a bare
//   GridView with the same cells;
// - 100 page turns in the reader ("/read"), beside Qt's own PDF page view turning the same pages
//   (reader_pages.h).
// The host's window is the app's entry routine against the fake service, which serves from a
// thread of its own. Each view is scrolled at the same steady pace by the same animation of its
// position; the app's passes and the bare passes take turns in the same run. Figures: the median,
// the 99th percentile and the longest interval between presented frames.
// Targets: the app's 99th percentile at most 1.2 times the bare view's, no frame over 50 ms.
// The window is offscreen unless QT_QPA_PLATFORM (or a DISPLAY) says otherwise.
// Usage: velmora_frame_pacing_bench [passes]

#include "bench_page.h"
#include "bench_stats.h"
#include "frame_clock.h"
#include "host_window.h"
#include "reader_pages.h"

#include "routes/fake_catalogue_data.h"

#include "routes/navigator.h"
#include "utils/detached_task.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace velmora;

namespace {

constexpr double kP99Ratio = 1.2;
constexpr double kLongestTargetMs = 50;
constexpr int kBooks = 1000;
constexpr int kLimitMs = 60000;

// The fake catalogue with `count` books of the sample library, a fifth of them pinned, all on its
// first page.
void fillCatalogue(FakeService& service, int count) {
    auto& catalogue = service.state<fake_catalogue::CatalogueState>();
    const fake_catalogue::Book sample = catalogue.books.first();
    catalogue.books.clear();
    for (int i = 0; i < count; ++i) {
        fake_catalogue::Book book = sample;
        book.id = QStringLiteral("buku-") + QString::number(i + 1);
        book.itemId = QStringLiteral("bp-") + QString::number(i + 1);
        book.judul = QStringLiteral("Judul Buku Nomor ") + QString::number(i + 1);
        book.isPin = i % 5 == 0;
        book.popularity = count - i;
        book.daysOld = i;
        catalogue.books.append(book);
    }
    catalogue.pageSize = count;
}

// The cover the service sends, as files for the bare views, one per book (each is decoded on its
// own, as the app's covers are).
QString writeCovers(const QTemporaryDir& dir, int count) {
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(QColor(0x2e, 0x7d, 0x32));
    for (int i = 0; i < count; ++i)
        image.save(dir.filePath(QStringLiteral("sampul-%1.png").arg(i)), "PNG");
    return QUrl::fromLocalFile(dir.path()).toString();
}

// A bare Qt Quick window of the host window's size with one view made from `qml`.
struct BareWindow {
    explicit BareWindow(const QByteArray& qml) {
        window.resize(1280, 800);
        view = bench::makeItem(engine, window, qml);
    }
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

// Shows `window` alone, scrolls `flickable` along `stops` (content positions, `msPerStop` each)
// and gives the intervals between the frames presented meanwhile.
std::vector<double> scrollPass(QQuickWindow& window, QQuickWindow& other, QQuickItem& flickable,
                               const std::vector<double>& stops, int msPerStop) {
    other.hide();
    window.show();
    flickable.setProperty("contentY", stops.front());
    // Let it settle before the clock starts: covers of the first screen decoded, frames idle.
    bench::HostWindow::waitUntil([] { return false; }, 600);
    bench::FrameClock clock(window);
    clock.start();
    for (size_t i = 1; i < stops.size(); ++i) {
        QPropertyAnimation scroll(&flickable, "contentY");
        scroll.setStartValue(stops[i - 1]);
        scroll.setEndValue(stops[i]);
        scroll.setDuration(msPerStop);
        scroll.start();
        bench::HostWindow::waitUntil(
            [&scroll] { return scroll.state() == QAbstractAnimation::Stopped; }, kLimitMs);
    }
    return clock.stop();
}

// The first and the last content position of a flickable.
std::pair<double, double> scrollRange(const QQuickItem& view) {
    const double top = view.property("originY").toDouble() - view.property("topMargin").toDouble();
    const double bottom = view.property("originY").toDouble() +
                          view.property("contentHeight").toDouble() +
                          view.property("bottomMargin").toDouble() - view.height();
    return {top, std::max(top, bottom)};
}

struct Pacing {
    std::vector<double> app;
    std::vector<double> bare;
};

bool report(const char* what, const Pacing& pacing) {
    const bench::FrameFigures app = bench::frameFigures(pacing.app);
    const bench::FrameFigures bare = bench::frameFigures(pacing.bare);
    const double ratio = bare.p99Ms > 0 ? app.p99Ms / bare.p99Ms : 0;
    std::printf("%-22s app  median %5.1f ms  p99 %6.1f ms  longest %6.1f ms  (%d frames)\n", what,
                app.medianMs, app.p99Ms, app.longestMs, app.frames);
    std::printf("%-22s bare median %5.1f ms  p99 %6.1f ms  longest %6.1f ms  (%d frames)\n", "",
                bare.medianMs, bare.p99Ms, bare.longestMs, bare.frames);
    std::printf("%-22s p99 %.2fx the bare view's (target <= %.1fx), longest %s %.0f ms\n", "",
                ratio, kP99Ratio, app.longestMs <= kLongestTargetMs ? "<=" : ">", kLongestTargetMs);
    return app.frames > 0 && bare.frames > 0 && ratio <= kP99Ratio &&
           app.longestMs <= kLongestTargetMs;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // as the host makes it
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int passes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    std::printf("platform %s, load averages at the start: %s\n",
                qPrintable(QGuiApplication::platformName()), bench::loadAverages().constData());

    bench::ServiceThread service;
    service.run([](FakeService& fake) { fillCatalogue(fake, kBooks); });
    bench::HostWindow host(service);
    if (!host.started() || !host.reachedHome()) {
        std::fprintf(stderr, "the host's window did not reach its home tab\n");
        return 1;
    }
    QTemporaryDir coverDir;
    const QString covers = writeCovers(coverDir, kBooks);
    bool met = true;

    // The home tab.
    {
        QQuickItem* home = host.find(QStringLiteral("homeList"));
        if (!home || !bench::HostWindow::waitUntil(
                         [&] {
                             QQuickItem* row = host.find(QStringLiteral("rowPin"));
                             return row && row->isVisible() &&
                                    home->property("contentHeight").toDouble() > home->height();
                         },
                         kLimitMs)) {
            std::fprintf(stderr, "the home tab did not show its rows\n");
            return 1;
        }
        // The bare rows: as many, as tall, with as many covers of the same size as the home's.
        QByteArray rows;
        for (const char* name :
             {"rowBaruDibaca", "rowTerpopuler", "rowPin", "rowTerbaru", "rowMingguan"}) {
            QQuickItem* row = host.find(QString::fromLatin1(name));
            QQuickItem* list = row ? host.find(QStringLiteral("covers"), row) : nullptr;
            const int count = list ? list->property("count").toInt() : 0;
            rows += "{ count: " + QByteArray::number(count) +
                    ", height: " + QByteArray::number(row ? row->height() : 0) + " },";
        }
        const double homeHeight = home->property("contentHeight").toDouble();
        BareWindow bare("import QtQuick\n"
                        "ListView {\n"
                        "  id: root\n"
                        "  width: 1280; height: 800\n"
                        "  property var rows: [" +
                        rows +
                        "]\n"
                        "  header: Item { width: 1; height: " +
                        QByteArray::number(homeHeight) +
                        " - root.rowsHeight }\n"
                        "  property real rowsHeight: rows.reduce((s, r) => s + r.height, 0)\n"
                        "  model: rows\n"
                        "  delegate: ListView {\n"
                        "    required property var modelData\n"
                        "    width: 1280; height: modelData.height\n"
                        "    orientation: ListView.Horizontal; spacing: 12\n"
                        "    model: modelData.count\n"
                        "    delegate: Image {\n"
                        "      required property int index\n"
                        "      width: 120; height: 172; asynchronous: true\n"
                        "      sourceSize: Qt.size(128, 176)\n"
                        "      source: '" +
                        covers.toUtf8() +
                        "/sampul-' + index + '.png'\n"
                        "    }\n"
                        "  }\n"
                        "}\n");
        if (!bare.view)
            return 1;
        const auto [top, end] = scrollRange(*home);
        const auto [bareTop, bareEnd] = scrollRange(*bare.view);
        Pacing pacing;
        for (int pass = 0; pass < passes; ++pass) {
            bench::append(pacing.app, scrollPass(host.window(), bare.window, *home,
                                                 {top, end, top, end, top}, 700));
            bench::append(pacing.bare,
                          scrollPass(bare.window, host.window(), *bare.view,
                                     {bareTop, bareEnd, bareTop, bareEnd, bareTop}, 700));
        }
        met = report("home tab:", pacing) && met;
    }

    // The catalogue grid of 1,000 books.
    {
        startDetached(Navigator::global().toNamed(QStringLiteral("/books")), "Opening the books");
        QQuickItem* grid = nullptr;
        if (!bench::HostWindow::waitUntil(
                [&] {
                    grid = host.find(QStringLiteral("booksGrid"));
                    const auto* items = grid ? grid->property("items").value<QObject*>() : nullptr;
                    return items && items->property("count").toInt() == kBooks;
                },
                kLimitMs)) {
            std::fprintf(stderr, "the catalogue grid did not show its %d books\n", kBooks);
            return 1;
        }
        // The app's cards with the spacing around them.
        const QByteArray cellWidth = QByteArray::number(grid->property("cardWidth").toDouble());
        const QByteArray cellHeight = QByteArray::number(grid->property("cardHeight").toDouble());
        BareWindow bare("import QtQuick\n"
                        "GridView {\n"
                        "  width: " +
                        QByteArray::number(grid->width()) +
                        "; height: " + QByteArray::number(grid->height()) +
                        "\n"
                        "  cellWidth: " +
                        cellWidth + "; cellHeight: " + cellHeight +
                        "\n"
                        "  model: " +
                        QByteArray::number(kBooks) +
                        "\n"
                        "  delegate: Image {\n"
                        "    required property int index\n"
                        "    width: " +
                        cellWidth + " - 16; height: " + cellHeight +
                        " - 16\n"
                        "    asynchronous: true\n"
                        "    sourceSize: Qt.size(width, height)\n"
                        "    source: '" +
                        covers.toUtf8() +
                        "/sampul-' + index + '.png'\n"
                        "  }\n"
                        "}\n");
        if (!bare.view)
            return 1;
        Pacing pacing;
        for (int pass = 0; pass < passes; ++pass) {
            const auto [top, end] = scrollRange(*grid);
            bench::append(pacing.app,
                          scrollPass(host.window(), bare.window, *grid, {top, end}, 8000));
            const auto [bareTop, bareEnd] = scrollRange(*bare.view);
            bench::append(pacing.bare, scrollPass(bare.window, host.window(), *bare.view,
                                                  {bareTop, bareEnd}, 8000));
        }
        met = report("catalogue grid:", pacing) && met;
    }

    // Page turns in the reader.
    {
        const std::optional<bench::PageTurnFrames> turns =
            bench::pageTurnFrames(host, service, passes);
        if (!turns)
            return 1;
        met = report("reader page turns:", {turns->app, turns->bare}) && met;
    }

    std::printf("load averages at the end: %s\n", bench::loadAverages().constData());
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}

// Frame pacing of the host's window at 1280 x 800 while a member scrolls, beside a bare Qt view of
// the same size with the same number of delegates showing the same cover images:
// - the home tab scrolled down and up again, beside a bare ListView of rows of covers;
// - the catalogue grid ("/books") of 1,000 books scrolled by the mouse wheel from its top to its
//   end as its pages of ten come from the service and each card's cover over the socket, beside a
//   bare GridView with the same cells that appends ten at a time near its end and loads the same
//   covers from the service;
// - 100 page turns in the reader ("/read"), beside Qt's own PDF page view turning the same pages
//   (reader_pages.h).
// The host's window is the app's entry routine against the fake service, which serves from a
// thread of its own. The home and its bare rows are scrolled at the same steady pace by the same
// animation of their position, the grids by the same wheel notches at the same pace; the app's
// passes and the bare passes take turns in the same run. Figures: the median, the 99th percentile
// and the longest interval between presented frames, and the time the GUI thread and the render
// thread worked for each frame (their CPU time; on the offscreen platform both windows present at
// the animation's pace, so the intervals alone do not show a frame that costs more). Targets: the
// app's 99th percentile interval at most 1.2 times the bare view's, no frame over 50 ms; each
// thread's median time per frame at most 1.2 times the bare view's (or within 1 ms of it), and its
// 99th percentile within half a 60 Hz frame (8.3 ms). The window is offscreen unless
// QT_QPA_PLATFORM (or a DISPLAY) says otherwise. Usage: velmora_frame_pacing_bench [passes]

#include "bench_page.h"
#include "bench_stats.h"
#include "frame_clock.h"
#include "host_window.h"
#include "reader_pages.h"

#include "routes/fake_catalogue_data.h"

#include "routes/navigator.h"
#include "utils/detached_task.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace velmora;

namespace {

constexpr double kP99Ratio = 1.2;
constexpr double kLongestTargetMs = 50;
constexpr double kThreadRatio = 1.2;
constexpr double kThreadSlackMs = 1;
constexpr double kThreadP99Ms = 1000.0 / 60 / 2;
constexpr int kBooks = 1000;
constexpr int kPageSize = 10;
constexpr int kWheelEveryMs = 20;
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

struct Pass {
    std::vector<double> intervals;
    bench::ThreadTimes times;
};

void append(Pass& to, const Pass& more) {
    bench::append(to.intervals, more.intervals);
    bench::append(to.times, more.times);
}

// Shows `window` alone, scrolls `flickable` along `stops` (content positions, `msPerStop` each)
// and gives the intervals between the frames presented meanwhile, and the threads' time per frame.
Pass scrollPass(QQuickWindow& window, QQuickWindow& other, QQuickItem& flickable,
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
    Pass pass;
    pass.intervals = clock.stop();
    pass.times = clock.threadTimes();
    return pass;
}

// The books a catalogue grid holds so far.
int bookCount(const QQuickItem& grid) {
    const auto* items = grid.property("items").value<QObject*>();
    return items ? items->property("count").toInt() : 0;
}

// One clock for every wheel turn of the run, so their stamps only grow.
const QElapsedTimer& wheelClock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// Shows `window` alone and turns the mouse wheel over the middle of `flickable`, a notch every
// kWheelEveryMs, until `done` holds; the intervals between the frames presented meanwhile and the
// threads' time per frame. Nothing when `done` did not come within the limit.
std::optional<Pass> wheelPass(QQuickWindow& window, QQuickWindow& other, QQuickItem& flickable,
                              const std::function<bool()>& done) {
    other.hide();
    window.show();
    // Let it settle before the clock starts: covers of the first screen decoded, frames idle.
    bench::HostWindow::waitUntil([] { return false; }, 600);
    const QPointF at = flickable.mapToScene(QPointF(flickable.width() / 2, flickable.height() / 2));
    bench::FrameClock clock(window);
    clock.start();
    QElapsedTimer pace;
    pace.start();
    for (qint64 notch = 1; !done(); ++notch) {
        if (pace.elapsed() > kLimitMs)
            return std::nullopt;
        QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Stamped as a mouse stamps it: a view takes unstamped turns as coming at one moment
        // and ignores all but the first of a movement.
        wheel.setTimestamp(ulong(wheelClock().elapsed()) + 1);
        QCoreApplication::sendEvent(&window, &wheel);
        bench::HostWindow::waitUntil([&] { return pace.elapsed() >= notch * kWheelEveryMs; },
                                     kLimitMs);
    }
    Pass pass;
    pass.intervals = clock.stop();
    pass.times = clock.threadTimes();
    return pass;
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
    Pass app;
    Pass bare;
};

// One thread's time per frame beside the bare view's; true when within its targets.
bool reportThread(const char* thread, const std::vector<double>& appMs,
                  const std::vector<double>& bareMs) {
    const bench::FrameFigures app = bench::frameFigures(appMs);
    const bench::FrameFigures bare = bench::frameFigures(bareMs);
    const bool medianMet =
        app.medianMs <= std::max(bare.medianMs * kThreadRatio, bare.medianMs + kThreadSlackMs);
    const bool p99Met = app.p99Ms <= kThreadP99Ms;
    std::printf("%-22s %s per frame: app median %5.2f ms p99 %5.2f ms, bare median %5.2f ms p99 "
                "%5.2f ms; median %.2fx the bare view's (target <= %.1fx or +%.0f ms), p99 %s "
                "%.1f ms\n",
                "", thread, app.medianMs, app.p99Ms, bare.medianMs, bare.p99Ms,
                bare.medianMs > 0 ? app.medianMs / bare.medianMs : 0, kThreadRatio, kThreadSlackMs,
                p99Met ? "<=" : ">", kThreadP99Ms);
    return medianMet && p99Met;
}

bool report(const char* what, const Pacing& pacing) {
    const bench::FrameFigures app = bench::frameFigures(pacing.app.intervals);
    const bench::FrameFigures bare = bench::frameFigures(pacing.bare.intervals);
    const double ratio = bare.p99Ms > 0 ? app.p99Ms / bare.p99Ms : 0;
    std::printf("%-22s app  median %5.1f ms  p99 %6.1f ms  longest %6.1f ms  (%d frames)\n", what,
                app.medianMs, app.p99Ms, app.longestMs, app.frames);
    std::printf("%-22s bare median %5.1f ms  p99 %6.1f ms  longest %6.1f ms  (%d frames)\n", "",
                bare.medianMs, bare.p99Ms, bare.longestMs, bare.frames);
    std::printf("%-22s p99 %.2fx the bare view's (target <= %.1fx), longest %s %.0f ms\n", "",
                ratio, kP99Ratio, app.longestMs <= kLongestTargetMs ? "<=" : ">", kLongestTargetMs);
    const bool oneThread = pacing.app.times.oneThread || pacing.bare.times.oneThread;
    bool met = app.frames > 0 && bare.frames > 0 && ratio <= kP99Ratio &&
               app.longestMs <= kLongestTargetMs;
    met = reportThread(oneThread ? "GUI thread (renders too)" : "GUI thread",
                       pacing.app.times.guiMs, pacing.bare.times.guiMs) &&
          met;
    if (!oneThread)
        met =
            reportThread("render thread", pacing.app.times.renderMs, pacing.bare.times.renderMs) &&
            met;
    return met;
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
            append(pacing.app,
                   scrollPass(host.window(), bare.window, *home, {top, end, top, end, top}, 700));
            append(pacing.bare, scrollPass(bare.window, host.window(), *bare.view,
                                           {bareTop, bareEnd, bareTop, bareEnd, bareTop}, 700));
        }
        met = report("home tab:", pacing) && met;
    }

    // The catalogue grid of 1,000 books, scrolled by the wheel as a member does: pages of ten
    // come from the service as the end comes into view, each card's cover over the socket.
    {
        service.run([](FakeService& fake) {
            fake.state<fake_catalogue::CatalogueState>().pageSize = kPageSize;
        });
        auto openBooks = [&host]() -> QQuickItem* {
            startDetached(Navigator::global().toNamed(QStringLiteral("/books")),
                          "Opening the books");
            QQuickItem* grid = nullptr;
            bench::HostWindow::waitUntil(
                [&] {
                    grid = host.find(QStringLiteral("booksGrid"));
                    return grid && bookCount(*grid) >= kPageSize;
                },
                kLimitMs);
            return grid;
        };
        QQuickItem* grid = openBooks();
        if (!grid) {
            std::fprintf(stderr, "the catalogue grid did not show its first page\n");
            return 1;
        }
        // The app's cards with the spacing around them.
        const QByteArray cellWidth = QByteArray::number(grid->property("cardWidth").toDouble());
        const QByteArray cellHeight = QByteArray::number(grid->property("cardHeight").toDouble());
        BareWindow bare(
            "import QtQuick\n"
            "GridView {\n"
            "  id: root\n"
            "  width: " +
            QByteArray::number(grid->width()) + "; height: " + QByteArray::number(grid->height()) +
            "\n"
            "  cellWidth: " +
            cellWidth + "; cellHeight: " + cellHeight +
            "\n"
            "  model: ListModel { id: books }\n"
            "  function more() {\n"
            "    const from = books.count\n"
            "    for (let i = from; i < Math.min(from + " +
            QByteArray::number(kPageSize) + ", " + QByteArray::number(kBooks) +
            "); ++i)\n"
            "      books.append({ n: i + 1 })\n"
            "  }\n"
            "  function reset() { books.clear(); more(); positionViewAtBeginning() }\n"
            "  Component.onCompleted: more()\n"
            "  // Near the end the next page, in a turn of its own as an answer.\n"
            "  onContentYChanged: if (contentY + height >= contentHeight - cellHeight)\n"
            "                         Qt.callLater(root.more)\n"
            "  delegate: Image {\n"
            "    required property int n\n"
            "    width: " +
            cellWidth + " - 16; height: " + cellHeight +
            " - 16\n"
            "    asynchronous: true\n"
            "    sourceSize: Qt.size(width, height)\n"
            "    source: '" +
            service.baseUrl().toUtf8() +
            "/asset/public/sampul-buku-' + n\n"
            "  }\n"
            "}\n");
        if (!bare.view)
            return 1;
        QQuickItem& bareGrid = *bare.view;
        Pacing pacing;
        for (int pass = 0; pass < passes; ++pass) {
            if (pass > 0)
                grid = openBooks();
            if (!grid) {
                std::fprintf(stderr, "the catalogue grid did not show its first page\n");
                return 1;
            }
            std::optional<Pass> app = wheelPass(host.window(), bare.window, *grid, [&] {
                return bookCount(*grid) == kBooks && grid->property("atYEnd").toBool();
            });
            const int appBooks = bookCount(*grid);
            // The next pass pages from the start again.
            Navigator::global().back();
            bench::HostWindow::waitUntil([&] { return !host.find(QStringLiteral("booksGrid")); },
                                         kLimitMs);
            QMetaObject::invokeMethod(&bareGrid, "reset");
            std::optional<Pass> bareFrames = wheelPass(bare.window, host.window(), bareGrid, [&] {
                return bareGrid.property("count").toInt() == kBooks &&
                       bareGrid.property("atYEnd").toBool();
            });
            if (!app || !bareFrames) {
                std::fprintf(stderr, "pass %d: the %s did not reach its last book by the wheel\n",
                             pass + 1, app ? "bare grid" : "catalogue grid");
                if (!app)
                    std::fprintf(stderr, "the catalogue grid held %d of %d books\n", appBooks,
                                 kBooks);
                return 1;
            }
            append(pacing.app, *app);
            append(pacing.bare, *bareFrames);
        }
        host.window().show();
        met = report("catalogue grid:", pacing) && met;
    }

    // Page turns in the reader.
    {
        const std::optional<bench::PageTurnFrames> turns =
            bench::pageTurnFrames(host, service, passes);
        if (!turns)
            return 1;
        met = report("reader page turns:",
                     {{turns->app, turns->appTimes}, {turns->bare, turns->bareTimes}}) &&
              met;
    }

    std::printf("load averages at the end: %s\n", bench::loadAverages().constData());
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}

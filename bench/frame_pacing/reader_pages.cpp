// Page turns in the host's reader beside a bare QtQuick.Pdf view. A still page presents no
// frames, so both windows carry the same small spinner in a corner: it keeps them presenting
// frames, and whatever a turn holds the window up for shows as a long interval between two.
// The reader keeps the book it downloads in the sealed store, whose key the keychain holds: run
// the bench with a session bus and an unlocked keyring:
//   dbus-run-session -- bash scripts/with-keyring.sh <the bench>

#include "reader_pages.h"

#include "bench_page.h"
#include "frame_clock.h"
#include "host_window.h"
#include "test_pdf.h"

#include "routes/fake_catalogue_data.h"

#include "routes/navigator.h"
#include "shared/reader/reader_route.h"
#include "utils/detached_task.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QQmlComponent>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

using namespace velmora;

namespace bench {

namespace {

constexpr int kBookPages = 120;
constexpr int kTurns = 100;
constexpr int kTurnEveryMs = 120;
constexpr int kLimitMs = 30000;
const QString kBookId = QStringLiteral("buku-1");

// A picture as a book prints one: soft colour with the grain of a photograph, different on
// every page (so no page's image is another's).
QImage picture(int page) {
    QImage image(900, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, image.width(), image.height());
    ground.setColorAt(0, QColor::fromHsv((page * 37) % 360, 90, 230));
    ground.setColorAt(1, QColor::fromHsv((page * 37 + 140) % 360, 160, 120));
    painter.fillRect(image.rect(), ground);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(QColor::fromHsv((page * 53 + i * 60) % 360, 120, 200, 140));
        painter.drawEllipse(QPoint(80 + i * 140, 150 + (page * 29 + i * 83) % 300), 90, 70);
    }
    painter.end();
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random->bounded(12)) - 6;
            const QRgb p = line[x];
            line[x] =
                qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                     std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
    return image;
}

// An A5 book of `pages` pages, each with a heading, two blocks of text and a picture between.
QByteArray pictureBook(int pages) {
    const QString text = QStringLiteral(
        "Perahu itu berlayar pelan menyusuri pantai, dan para nelayan menunggu angin berbalik "
        "sebelum fajar. Di kampung, anak-anak berlari ke dermaga membawa kabar dari pasar, "
        "sementara ibu-ibu menjemur ikan di atas anyaman bambu. ");
    return test::makePaintedPdf(pages, [&text](QPainter& painter, int page) {
        QFont font = painter.font();
        font.setPointSize(16);
        painter.setFont(font);
        painter.drawText(36, 48, QStringLiteral("Bab %1").arg(page));
        font.setPointSize(10);
        painter.setFont(font);
        painter.drawText(QRect(36, 64, 320, 120), Qt::TextWordWrap, text + text);
        painter.drawImage(QRect(36, 190, 320, 213), picture(page));
        painter.drawText(QRect(36, 415, 320, 120), Qt::TextWordWrap, text + text);
    });
}

// The small spinner both windows carry, bottom right.
const QByteArray kSpinner = "import QtQuick\n"
                            "Rectangle {\n"
                            "  x: 1268; y: 788; z: 1000; width: 8; height: 8; color: 'gray'\n"
                            "  RotationAnimation on rotation {\n"
                            "    from: 0; to: 360; duration: 1000; loops: Animation.Infinite\n"
                            "  }\n"
                            "}\n";

// Shows `window` alone and active, has `toFirst` bring its first page and `shows(i)` tell that
// page i (0 the first) is on screen, then turns `kTurns` pages by the page key, one every
// kTurnEveryMs; the intervals between the frames presented from the first press to the last page
// on screen, with the threads' time per frame. No intervals when a page did not come.
std::pair<std::vector<double>, ThreadTimes> turnPass(QQuickWindow& window, QQuickWindow& other,
                                                     const std::function<void()>& toFirst,
                                                     const std::function<bool(int)>& shows) {
    other.hide();
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    toFirst();
    if (!HostWindow::waitUntil([&] { return shows(0); }, kLimitMs))
        return {};
    // Settled before the clock starts: the first page and its neighbour rendered, frames idle.
    HostWindow::waitUntil([] { return false; }, 600);
    FrameClock clock(window);
    clock.start();
    QElapsedTimer pace;
    pace.start();
    for (int turn = 1; turn <= kTurns; ++turn) {
        QTest::keyClick(&window, Qt::Key_Right);
        const qint64 next = qint64(turn) * kTurnEveryMs;
        HostWindow::waitUntil([&] { return pace.elapsed() >= next; }, kLimitMs);
    }
    const bool arrived = HostWindow::waitUntil([&] { return shows(kTurns); }, kLimitMs);
    std::vector<double> intervals = clock.stop();
    if (!arrived)
        return {};
    return {std::move(intervals), clock.threadTimes()};
}

} // namespace

std::optional<PageTurnFrames> pageTurnFrames(HostWindow& host, ServiceThread& service, int passes) {
    const QByteArray book = pictureBook(kBookPages);
    std::printf("reader book: %d pages, %.1f MiB\n", kBookPages,
                double(book.size()) / (1024 * 1024));
    service.run([&book](FakeService& fake) {
        auto& catalogue = fake.state<fake_catalogue::CatalogueState>();
        if (const fake_catalogue::Book* held = catalogue.bookById(kBookId))
            catalogue.pdfCache[held->assetBukuId()] = book;
    });
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("buku.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(book) != book.size()) {
        std::fprintf(stderr, "the book could not be written for the bare view\n");
        return std::nullopt;
    }
    file.close();

    // The reader as a member opens a book they hold (a part before may have left the window
    // hidden).
    host.window().show();
    startDetached(Navigator::global().toNamed(QStringLiteral("/read"),
                                              QVariant::fromValue(ReaderRoute{.bookId = kBookId})),
                  "Opening the reader");
    QQuickItem* view = nullptr;
    QObject* reader = nullptr;
    auto appShows = [&](int index) {
        return reader && view && reader->property("currentPage").toInt() == index + 1 &&
               view->property("currentPageDrawn").toBool();
    };
    if (!HostWindow::waitUntil(
            [&] {
                QQuickItem* page = host.find(QStringLiteral("readPage"));
                reader = page ? page->property("reader").value<QObject*>() : nullptr;
                view = host.find(QStringLiteral("pdfPageView"));
                return reader && reader->property("documentPageCount").toInt() == kBookPages &&
                       view && view->property("currentPageDrawn").toBool();
            },
            kLimitMs)) {
        std::fprintf(stderr, "the reader did not show the book (routes: %s; reader says: %s)\n",
                     qPrintable(Navigator::global().routeNames().join(QLatin1Char(' '))),
                     reader ? qPrintable(reader->property("errorMessage").toString()) : "-");
        return std::nullopt;
    }

    // The bare view: Qt's own page view over the same file, turned by the same keys, with its page
    // where the reader shows its page and as large (the area's height: the book's A5 pages fit
    // the area by their height).
    const QRectF area = view->mapRectToScene(view->boundingRect());
    QQuickWindow bareWindow;
    bareWindow.resize(host.window().size());
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> bare = makeItem(
        engine, bareWindow,
        "import QtQuick\n"
        "import QtQuick.Pdf\n"
        "Item {\n"
        "  anchors.fill: parent\n"
        "  property alias view: view\n"
        "  property alias document: document\n"
        "  focus: true\n"
        "  PdfDocument { id: document; source: '" +
            QUrl::fromLocalFile(file.fileName()).toEncoded() +
            "' }\n"
            "  Item {\n"
            "    x: " +
            QByteArray::number(area.x()) + "; y: " + QByteArray::number(area.y()) +
            "\n"
            "    width: " +
            QByteArray::number(area.width()) + "; height: " + QByteArray::number(area.height()) +
            "\n"
            "    clip: true\n"
            "    PdfPageView {\n"
            "      id: view; document: document; anchors.centerIn: parent\n"
            "      sourceSize: Qt.size(0, parent.height)\n"
            "    }\n"
            "  }\n"
            "  Keys.onPressed: event => {\n"
            "    if (event.key === Qt.Key_Right)\n"
            "      view.goToPage(Math.min(view.currentPage + 1, document.pageCount - 1))\n"
            "    else if (event.key === Qt.Key_Home)\n"
            "      view.goToPage(0)\n"
            "  }\n"
            "}\n");
    if (!bare)
        return std::nullopt;
    QObject* bareView = bare->property("view").value<QObject*>();
    QObject* bareDocument = bare->property("document").value<QObject*>();
    if (!HostWindow::waitUntil(
            [&] { return bareDocument->property("pageCount").toInt() == kBookPages; }, kLimitMs)) {
        std::fprintf(stderr, "the bare view did not open the book\n");
        return std::nullopt;
    }
    bare->forceActiveFocus();
    auto bareShows = [&](int index) {
        return bareView->property("currentPage").toInt() == index &&
               bareView->property("status").toInt() == 1; // Image.Ready
    };

    QQmlEngine spinnerEngine;
    const std::unique_ptr<QQuickItem> appSpinner = makeItem(spinnerEngine, host.window(), kSpinner);
    const std::unique_ptr<QQuickItem> bareSpinner = makeItem(spinnerEngine, bareWindow, kSpinner);
    PageTurnFrames frames;
    QQuickItem* app = host.window().contentItem();
    for (int pass = 0; pass < passes; ++pass) {
        const auto [appFrames, appTimes] = turnPass(
            host.window(), bareWindow, [&] { QTest::keyClick(&host.window(), Qt::Key_Home); },
            appShows);
        // The reader's keys answer in any window of the app: off while the bare view turns.
        app->setEnabled(false);
        const auto [bareFrames, bareTimes] = turnPass(
            bareWindow, host.window(), [&] { QTest::keyClick(&bareWindow, Qt::Key_Home); },
            bareShows);
        app->setEnabled(true);
        if (appFrames.empty() || bareFrames.empty()) {
            std::fprintf(stderr, "pass %d: the %s did not turn its %d pages\n", pass + 1,
                         appFrames.empty() ? "reader" : "bare view", kTurns);
            return std::nullopt;
        }
        append(frames.app, appFrames);
        append(frames.bare, bareFrames);
        append(frames.appTimes, appTimes);
        append(frames.bareTimes, bareTimes);
    }
    host.window().show();
    Navigator::global().back();
    return frames;
}

} // namespace bench

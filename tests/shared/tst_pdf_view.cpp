// The PDF page view and its controller: loading from memory off the UI thread with clear
// failures (hostile page trees included), page moves clamped into the document, the incremental
// search and off-thread rendering at the drawn size, each page on a white sheet.

#include "shared/pdf/pdf_page_view.h"
#include "shared/pdf/pdf_viewer_controller.h"
#include "theme/app_colors.h"

#include "hostile_pdf.h"
#include "quiet_period.h"
#include "test_pdf.h"

#include <QFile>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace {

QByteArray zeroPagePdf() {
    return QByteArrayLiteral("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                             "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"
                             "trailer\n<< /Root 1 0 R >>\n%%EOF\n");
}

// Twelve pages; "merpati" is on page 2 once and on page 5 twice.
QByteArray searchablePdf() {
    return test::makeTestPdf(12, [](int page) {
        if (page == 2)
            return QStringLiteral("seekor merpati terbang");
        if (page == 5)
            return QStringLiteral("Merpati putih dan merpati abu");
        return QStringLiteral("kata biasa saja");
    });
}

// Loads and waits for the outcome; true when the document is ready.
bool loadAndWait(PdfViewerController& controller, const QByteArray& bytes) {
    controller.load(bytes);
    return QTest::qWaitFor([&] { return controller.status() != PdfViewerController::Loading; },
                           10000) &&
           controller.status() == PdfViewerController::Ready;
}

// The process's peak resident memory so far, in MiB.
double peakResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

struct ViewFixture {
    // The view of `size` at `at` in a window that leaves as much room on the far sides.
    ViewFixture(QByteArray bytes, QSize size = QSize(400, 600), QPoint at = {}) {
        window.resize(size + 2 * QSize(at.x(), at.y()));
        view = new PdfPageView(window.contentItem());
        view->setPosition(at);
        view->setSize(size);
        view->setController(&controller);
        controller.load(bytes);
        window.show();
    }
    bool waitDrawn(int page) {
        QSignalSpy drawn(view, &PdfPageView::pageDrawn);
        if (view->currentPageDrawn() && controller.currentPage() == page)
            return true;
        for (int i = 0; i < 50; ++i) {
            if (drawn.wait(200) || !drawn.isEmpty()) {
                if (drawn.constLast().constFirst().toInt() == page)
                    return true;
            }
            if (view->currentPageDrawn() && controller.currentPage() == page)
                return true;
        }
        return false;
    }
    QQuickWindow window;
    PdfViewerController controller;
    PdfPageView* view = nullptr;
};

} // namespace

class TestPdfView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void load_data();
    void load();
    void hostilePageTrees_data();
    void hostilePageTrees();
    void aNewerLoadWins();
    void loadedBytesOutliveTheCaller();
    void moves_data();
    void moves();
    void movesBeforeALoadDoNothing();
    void search_data();
    void search();
    void searchMovesThroughHits();
    void newSearchReplacesTheOld();
    void rendersAtDrawnSizeAndAhead();
    void aPageOnScreenIsPaintedOnce();
    void zoomRendersSharperAndClamps();
    void cacheStaysBoundedWhileTurning();
    void stackedPagesScrollAndFollowJumps();
    void hitsAreDrawnOverThePage();
    void pagesAreWhiteSheets_data();
    void pagesAreWhiteSheets();
};

void TestPdfView::load_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("pages");
    QTest::newRow("a 3-page book") << test::makeTestPdf(3) << true << 3;
    QTest::newRow("no bytes") << QByteArray() << false << 0;
    QTest::newRow("not a PDF") << QByteArray("this is plain text, not a document") << false << 0;
    QTest::newRow("cut short") << test::makeTestPdf(3).left(64) << false << 0;
    QTest::newRow("no pages") << zeroPagePdf() << false << 0;
}

void TestPdfView::load() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ready);
    QFETCH(int, pages);
    PdfViewerController controller;
    QSignalSpy loaded(&controller, &PdfViewerController::documentLoaded);
    QSignalSpy failed(&controller, &PdfViewerController::loadFailed);
    controller.load(bytes);
    // The bytes are read off the UI thread.
    QCOMPARE(controller.status(), PdfViewerController::Loading);
    QCOMPARE(controller.pageCount(), 0);
    QTRY_VERIFY(controller.status() != PdfViewerController::Loading);
    QCOMPARE(controller.status(), ready ? PdfViewerController::Ready : PdfViewerController::Failed);
    QCOMPARE(controller.pageCount(), pages);
    QCOMPARE(controller.currentPage(), 1);
    if (ready) {
        QVERIFY(controller.errorText().isEmpty());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.constFirst().constFirst().toInt(), pages);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(int(controller.document()->pageSizes.size()), pages);
    } else {
        QVERIFY(!controller.errorText().isEmpty());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(loaded.count(), 0);
    }
}

void TestPdfView::hostilePageTrees_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pages"); // 0: refused as damaged
    QTest::newRow("tree bomb: 20 levels listing their child twice") << test::pageTreeBomb(20) << 0;
    QTest::newRow("kids bomb: one page listed a million times") << test::pageKidsBomb(1000000) << 0;
    QTest::newRow("a /Count of a million over three pages") << test::pageCountLie(1000000) << 0;
    QTest::newRow("a normal 3-page book") << test::makeTestPdf(3) << 3;
}

void TestPdfView::hostilePageTrees() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, pages);
    const double peakBefore = peakResidentMiB();
    // Through the page view, stacked as the rules document shows it.
    ViewFixture f(bytes);
    f.view->setLayout(PdfPageView::Continuous);
    QCOMPARE(f.controller.status(), PdfViewerController::Loading);
    // About a second each here; when they froze the UI thread they took 25 s and more.
    QTRY_VERIFY_WITH_TIMEOUT(f.controller.status() != PdfViewerController::Loading, 10000);
    if (pages == 0) {
        QCOMPARE(f.controller.status(), PdfViewerController::Failed);
        QCOMPARE(f.controller.errorText(), PdfViewerController::damagedText());
        QCOMPARE(f.view->contentHeight(), f.view->height());
    } else {
        QCOMPARE(f.controller.status(), PdfViewerController::Ready);
        QCOMPARE(f.controller.pageCount(), pages);
        QVERIFY(f.waitDrawn(1));
    }
    const double grown = peakResidentMiB() - peakBefore;
    QVERIFY2(grown < 400, qPrintable(QStringLiteral("peak memory grew %1 MiB").arg(grown)));
}

void TestPdfView::aNewerLoadWins() {
    PdfViewerController controller;
    QSignalSpy loaded(&controller, &PdfViewerController::documentLoaded);
    QSignalSpy failed(&controller, &PdfViewerController::loadFailed);
    // The bomb still loads on its worker when the book replaces it; its outcome is dropped.
    controller.load(test::pageKidsBomb(1000000));
    controller.load(test::makeTestPdf(5));
    // pdfium opens one document at a time, so the book waits for the bomb's load to end: on a
    // busy machine under the sanitizer that can take longer than the usual five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
    QCOMPARE(controller.pageCount(), 5);
    controller.load(test::makeTestPdf(2));
    controller.unload();
    quietPeriod(100); // the dropped load must not report
    QCOMPARE(controller.status(), PdfViewerController::Empty);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(failed.count(), 0);
}

void TestPdfView::loadedBytesOutliveTheCaller() {
    PdfViewerController controller;
    {
        QByteArray bytes = test::makeTestPdf(4);
        controller.load(bytes);
        bytes.fill('x'); // the caller's copy changes; the document keeps its own
    }
    QTRY_COMPARE(controller.pageCount(), 4);
    const QImage page = controller.document()->document.render(3, QSize(100, 140));
    QVERIFY(!page.isNull());
    QCOMPARE(controller.document()->document.getAllText(3).text().trimmed(),
             QStringLiteral("Halaman 4"));
}

void TestPdfView::moves_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");
    QTest::newRow("jump inside") << "jump:7" << 1 << 7;
    QTest::newRow("jump to 0 clamps to the first") << "jump:0" << 5 << 1;
    QTest::newRow("jump below zero") << "jump:-3" << 5 << 1;
    QTest::newRow("jump past the end clamps to the last") << "jump:99" << 1 << 12;
    QTest::newRow("next") << "next" << 4 << 5;
    QTest::newRow("next on the last stays") << "next" << 12 << 12;
    QTest::newRow("previous") << "previous" << 4 << 3;
    QTest::newRow("previous on the first stays") << "previous" << 1 << 1;
    QTest::newRow("first") << "first" << 9 << 1;
    QTest::newRow("last") << "last" << 3 << 12;
}

void TestPdfView::moves() {
    QFETCH(QString, move);
    QFETCH(int, from);
    QFETCH(int, expected);
    PdfViewerController controller;
    QVERIFY(loadAndWait(controller, test::makeTestPdf(12)));
    controller.jumpToPage(from);
    QCOMPARE(controller.currentPage(), from);
    QSignalSpy changed(&controller, &PdfViewerController::pageChanged);
    if (move.startsWith("jump:"))
        controller.jumpToPage(move.mid(5).toInt());
    else if (move == "next")
        controller.nextPage();
    else if (move == "previous")
        controller.previousPage();
    else if (move == "first")
        controller.firstPage();
    else
        controller.lastPage();
    QCOMPARE(controller.currentPage(), expected);
    // A page change is reported once, and only when the page really changed.
    QCOMPARE(changed.count(), expected == from ? 0 : 1);
    if (expected != from)
        QCOMPARE(changed.constFirst().constFirst().toInt(), expected);
}

void TestPdfView::movesBeforeALoadDoNothing() {
    PdfViewerController controller;
    QSignalSpy changed(&controller, &PdfViewerController::pageChanged);
    controller.jumpToPage(4);
    controller.nextPage();
    controller.lastPage();
    QCOMPARE(controller.currentPage(), 1);
    QVERIFY(!loadAndWait(controller, "broken"));
    controller.nextPage();
    QCOMPARE(controller.currentPage(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestPdfView::search_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("page");
    QTest::newRow("a word on two pages, any case") << "MERPATI" << 3 << 2;
    QTest::newRow("a word on every page") << "halaman" << 12 << 1;
    QTest::newRow("nowhere") << "gajah" << 0 << 1;
    QTest::newRow("empty") << "" << 0 << 1;
    QTest::newRow("blank") << "   " << 0 << 1;
    QTest::newRow("very long") << QString(5000, QChar('a')) << 0 << 1;
}

void TestPdfView::search() {
    QFETCH(QString, text);
    QFETCH(int, hits);
    QFETCH(int, page);
    PdfViewerController controller;
    QVERIFY(loadAndWait(controller, searchablePdf()));
    PdfSearchResult* result = controller.searchText(text);
    QVERIFY(result);
    QCOMPARE(controller.searchResult(), result);
    QTRY_VERIFY_WITH_TIMEOUT(result->isCompleted(), 5000);
    QCOMPARE(result->totalCount(), hits);
    QCOMPARE(result->hasResult(), hits > 0);
    QCOMPARE(result->currentIndex(), hits > 0 ? 1 : 0);
    QCOMPARE(controller.currentPage(), page);
    for (const auto& hit : result->hits())
        QVERIFY(!hit.rects.isEmpty());
}

void TestPdfView::searchMovesThroughHits() {
    PdfViewerController controller;
    QVERIFY(loadAndWait(controller, searchablePdf()));
    PdfSearchResult* result = controller.searchText("merpati");
    result->finish();
    QCOMPARE(result->totalCount(), 3);
    QCOMPARE(controller.currentPage(), 2);
    result->nextInstance();
    QCOMPARE(result->currentIndex(), 2);
    QCOMPARE(controller.currentPage(), 5);
    result->nextInstance();
    result->nextInstance(); // past the last hit comes the first
    QCOMPARE(result->currentIndex(), 1);
    QCOMPARE(controller.currentPage(), 2);
    result->previousInstance(); // before the first comes the last
    QCOMPARE(result->currentIndex(), 3);
    QCOMPARE(controller.currentPage(), 5);
    result->clear();
    QCOMPARE(result->totalCount(), 0);
    QVERIFY(!result->hasResult());
    result->nextInstance();
    QCOMPARE(controller.currentPage(), 5);
}

void TestPdfView::newSearchReplacesTheOld() {
    PdfViewerController controller;
    QVERIFY(loadAndWait(controller, searchablePdf()));
    QPointer<PdfSearchResult> first = controller.searchText("halaman");
    PdfSearchResult* second = controller.searchText("merpati");
    QTRY_VERIFY(first.isNull());
    QTRY_VERIFY(second->isCompleted());
    QCOMPARE(second->totalCount(), 3);
    controller.clearSearch();
    QCOMPARE(controller.searchResult(), nullptr);
    // A search on a document that failed to load completes at once without a hit.
    QVERIFY(!loadAndWait(controller, "not a pdf"));
    PdfSearchResult* none = controller.searchText("merpati");
    QVERIFY(none->isCompleted());
    QVERIFY(!none->hasResult());
}

void TestPdfView::rendersAtDrawnSizeAndAhead() {
    ViewFixture f(test::makeTestPdf(6));
    QVERIFY(f.waitDrawn(1));
    // An A5 page fitted into 400 x 600 is as wide as the item.
    const QRectF rect = f.view->pageRect(0);
    QCOMPARE(qRound(rect.width()), 400);
    QVERIFY(rect.height() < 600);
    QVERIFY(f.view->renderer().cache().contains(0, f.view->renderSize(0)));
    // The next page is rendered ahead, so a turn finds it ready.
    QTRY_VERIFY(f.view->renderer().cache().contains(1, f.view->renderSize(1)));
    f.controller.nextPage();
    QVERIFY(f.waitDrawn(2));
}

void TestPdfView::aPageOnScreenIsPaintedOnce() {
    // The second page is slow to render (a large picture), so it comes after the first is drawn.
    QImage picture(1500, 1500, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * y % 251, (x + y) % 253, x % 255));
    ViewFixture f(test::makePaintedPdf(3, [&picture](QPainter& painter, int page) {
        painter.drawText(40, 60, QStringLiteral("Halaman %1").arg(page));
        if (page == 2)
            painter.drawImage(QRect(20, 80, 380, 380), picture);
    }));
    QSignalSpy frames(&f.window, &QQuickWindow::frameSwapped);
    qsizetype framesWhenDrawn = -1;
    connect(f.view, &PdfPageView::pageDrawn, this, [&] { framesWhenDrawn = frames.count(); });
    QVERIFY(f.waitDrawn(1));
    // The neighbours rendered ahead after it change nothing on screen: they cost no frame.
    QTRY_VERIFY(f.view->renderer().cache().contains(1, f.view->renderSize(1)));
    quietPeriod(300);
    QCOMPARE(frames.count(), framesWhenDrawn);
}

void TestPdfView::zoomRendersSharperAndClamps() {
    ViewFixture f(test::makeTestPdf(3));
    QVERIFY(f.waitDrawn(1));
    const QSize base = f.view->renderSize(0);
    f.view->setZoom(2);
    QCOMPARE(f.view->zoom(), 2.0);
    const QSize zoomed = f.view->renderSize(0);
    QVERIFY(qAbs(zoomed.width() - 2 * base.width()) <= 1);
    QVERIFY(qAbs(zoomed.height() - 2 * base.height()) <= 1);
    QVERIFY(f.waitDrawn(1));
    QVERIFY(f.view->renderer().cache().contains(0, zoomed));
    QVERIFY(f.view->contentWidth() > f.view->width());
    f.view->setZoom(9);
    QCOMPARE(f.view->zoom(), 3.0);
    f.view->setZoom(0.2);
    QCOMPARE(f.view->zoom(), 1.0);
    QCOMPARE(f.view->contentX(), 0.0);
}

void TestPdfView::cacheStaysBoundedWhileTurning() {
    ViewFixture f(test::makeTestPdf(30));
    QVERIFY(f.waitDrawn(1));
    for (int page = 2; page <= 30; ++page) {
        f.controller.nextPage();
        QVERIFY2(f.waitDrawn(page), qPrintable(QString::number(page)));
        QVERIFY(f.view->renderer().cache().count() <= 8);
    }
}

void TestPdfView::stackedPagesScrollAndFollowJumps() {
    ViewFixture f(test::makeTestPdf(10));
    f.view->setLayout(PdfPageView::Continuous);
    f.view->setSpacing(8);
    QVERIFY(f.waitDrawn(1));
    QVERIFY(f.view->contentHeight() > 9 * f.view->height() / 2);
    // A jump scrolls the page to the top.
    f.controller.jumpToPage(5);
    QCOMPARE(f.view->contentY(), f.view->pageRect(4).top());
    QVERIFY(f.waitDrawn(5));
    // Scrolling makes the page in sight the current one.
    QSignalSpy changed(&f.controller, &PdfViewerController::pageChanged);
    f.view->setContentY(f.view->pageRect(2).top() + 5);
    QCOMPARE(f.controller.currentPage(), 3);
    QCOMPARE(changed.count(), 1);
    // Scrolling past the end stops at the last page.
    f.view->setContentY(1e9);
    QCOMPARE(f.view->contentY(), f.view->contentHeight() - f.view->height());
    QCOMPARE(f.controller.currentPage(), 10);
}

void TestPdfView::hitsAreDrawnOverThePage() {
    ViewFixture f(searchablePdf());
    f.view->setProperty("currentHitColor", QColor(255, 0, 0, 255));
    f.view->setProperty("hitColor", QColor(0, 0, 255, 255));
    QVERIFY(f.waitDrawn(1));
    PdfSearchResult* result = f.controller.searchText("merpati");
    result->finish();
    f.controller.jumpToPage(5);
    result->nextInstance(); // the first hit of page 5
    QVERIFY(f.waitDrawn(5));
    QImage shot;
    const qreal scale = f.view->pageRect(4).width() / 420.0; // A5 is 420 points wide
    const QPointF origin = f.view->pageRect(4).topLeft();
    auto colourAt = [&](const QRectF& points) {
        const QPointF centre = origin + points.center() * scale;
        return shot.pixelColor((centre * shot.devicePixelRatio()).toPoint());
    };
    const auto& hits = result->hits();
    QCOMPARE(hits[1].page, 4);
    // The hit layer follows the drawn page by a frame: grab until it shows.
    QTRY_COMPARE((shot = f.window.grabWindow(), colourAt(hits[1].rects.first())),
                 QColor(255, 0, 0));
    QCOMPARE(colourAt(hits[2].rects.first()), QColor(0, 0, 255));
}

void TestPdfView::pagesAreWhiteSheets_data() {
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("dark theme") << AppColors::dark().background << QPoint();
    QTest::newRow("light theme, white surface") << AppColors::light().surface << QPoint();
    // A reader's view sits under its bar and beside the margins of a wide window.
    QTest::newRow("view away from the window's corner")
        << AppColors::light().background << QPoint(140, 56);
}

void TestPdfView::pagesAreWhiteSheets() {
    QFETCH(QColor, ground);
    QFETCH(QPoint, at);
    ViewFixture f(test::makeTestPdf(2), QSize(400, 700), at);
    f.view->setProperty("backgroundColor", ground);
    QVERIFY(f.waitDrawn(1));
    // The rendering itself is opaque white where the page has no ink.
    const QImage rendered = f.view->renderer().standIn(0);
    QVERIFY(!rendered.hasAlphaChannel());
    QCOMPARE(rendered.pixelColor(rendered.width() - 3, rendered.height() - 3), QColor(Qt::white));
    QImage shot;
    const QRectF page = f.view->pageRect(0);
    // Points in the view's coordinates.
    auto colourAt = [&](QPointF point) {
        return shot.pixelColor((f.view->mapToScene(point) * shot.devicePixelRatio()).toPoint());
    };
    // An A5 page fitted into 400 x 700 leaves the ground above and below it.
    QVERIFY(page.bottom() < 680);
    // The new ground and the drawn page reach the window by the next frame: grab until they do.
    QTRY_VERIFY((shot = f.window.grabWindow(),
                 colourAt(QPointF(200, 695)) == ground &&
                     colourAt(page.bottomRight() - QPointF(10, 10)) == QColor(Qt::white)));
    QCOMPARE(colourAt(page.bottomRight() - QPointF(10, 10)), QColor(Qt::white));
    QCOMPARE(colourAt(page.center() + QPointF(0, page.height() / 4)), QColor(Qt::white));
    QCOMPARE(colourAt(QPointF(200, 695)), ground);
    // The page's edge stands apart from the ground, a white one too.
    const QColor edge = colourAt(QPointF(200, page.bottom() + 0.5));
    QVERIFY2(edge != ground && edge != QColor(Qt::white), qPrintable(edge.name()));
}

QTEST_MAIN(TestPdfView)
#include "tst_pdf_view.moc"

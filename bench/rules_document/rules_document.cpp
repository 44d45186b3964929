// The rules document of the about-library screen: the time from the moment its bytes are handed
// to the PDF page view (continuous vertical pages, as the screen shows it) to the first page drawn
// on screen, for a generated 50-page document. Runs several times offscreen and takes the median.
// Usage: bench_rules_document [runs]

#include "shared/pdf/pdf_page_view.h"
#include "shared/pdf/pdf_viewer_controller.h"
#include "test_pdf.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace velmora;

namespace {

constexpr double kTargetMs = 150;
constexpr int kPages = 50;

std::optional<double> runOnce(const QByteArray& bytes) {
    QQuickWindow window;
    window.resize(420, 760);
    PdfViewerController controller;
    auto* view = new PdfPageView(window.contentItem());
    view->setSize(QSizeF(420, 760));
    view->setLayout(PdfPageView::Continuous);
    view->setSpacing(4);
    view->setMaxZoom(3);
    view->setController(&controller);
    window.show();
    std::optional<double> firstPageMs;
    QElapsedTimer clock;
    QObject::connect(view, &PdfPageView::pageDrawn, view, [&](int page) {
        if (page == 1 && !firstPageMs)
            firstPageMs = double(clock.nsecsElapsed()) / 1e6;
    });
    clock.start();
    controller.load(bytes);
    while (!firstPageMs && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!firstPageMs)
            QThread::usleep(100);
    }
    return firstPageMs;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 9;

    const QByteArray bytes = test::makeTestPdf(kPages);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const std::optional<double> ms = runOnce(bytes);
        if (!ms) {
            std::fprintf(stderr, "run %d: the first page was not drawn\n", i + 1);
            return 2;
        }
        std::printf("run %d: first page drawn %.1f ms after the bytes arrived\n", i + 1, *ms);
        times.push_back(*ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("document: %d pages, %lld bytes\n", kPages, qlonglong(bytes.size()));
    std::printf("median first page: %.1f ms (target < %.0f ms)\n", median, kTargetMs);
    const bool met = median < kTargetMs;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}

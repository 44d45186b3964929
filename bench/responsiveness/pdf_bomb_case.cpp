/*
 * Builds a tiny PDF whose page tree claims a huge number of pages, and measures what loading it
 * costs the window's thread and the process's memory. The tree is small because both kids of a
 * node are the same object, so each level doubles the count without adding a second branch.
 */
#include "pdf_bomb_case.h"

#include "bench_stats.h"
#include "fake_sample_pdf.h"

#include "shared/pdf/pdf_page_view.h"
#include "shared/pdf/pdf_viewer_controller.h"

#include <QList>
#include <QQuickWindow>

using namespace velmora;

namespace bench {

QByteArray pdfTreeBomb(int levels) {
    // Objects: 1 the catalogue, 2 .. levels + 1 the /Pages nodes, levels + 2 the page.
    const int page = levels + 2;
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    for (int level = 1; level <= levels; ++level) {
        const int self = level + 1;
        const QByteArray child = QByteArray::number(self + 1) + " 0 R";
        // With 20 levels, object 2 claims 2^20 = 1,048,576 pages and object 21 claims 2, both
        // being the single page, object 22.
        QByteArray node = "<< /Type /Pages /Kids [" + child + ' ' + child + "] /Count " +
                          QByteArray::number(qint64(1) << (levels - level + 1));
        if (level > 1)
            node += " /Parent " + QByteArray::number(self - 1) + " 0 R";
        objects << node + " >>";
    }
    objects << "<< /Type /Page /MediaBox [0 0 200 200] /Parent " + QByteArray::number(page - 1) +
                   " 0 R >>";
    return fake::pdfFromObjects(objects);
}

PdfBombFigures measurePdfTreeBomb(int limitMs) {
    const QByteArray bomb = pdfTreeBomb(20);
    QQuickWindow window;
    window.resize(1280, 800);
    PdfViewerController controller;
    auto* view = new PdfPageView(window.contentItem());
    view->setSize(QSizeF(1280, 800));
    view->setController(&controller);
    window.show();

    PdfBombFigures figures;
    // Read once the file, window and view exist, and before the peak is reset, so the growth
    // leaves them out.
    const double before = residentMiB();
    resetPeakResident();
    figures.stalls =
        measureStalls([&] { controller.load(bomb); },
                      [&] { return controller.status() != PdfViewerController::Empty; }, limitMs);
    figures.peakGrowthMiB = peakResidentMiB() - before;
    figures.failed = controller.status() == PdfViewerController::Failed;
    figures.pageCount = controller.pageCount();
    return figures;
}

} // namespace bench

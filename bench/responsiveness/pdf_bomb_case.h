#pragma once

#include "stall_meter.h"

#include <QByteArray>

namespace bench {

// A PDF of about 2 KB whose page tree is `levels` levels of /Pages nodes, each listing the same
// child twice: it claims 2^levels pages (1,048,576 for 20) and holds one.
QByteArray pdfTreeBomb(int levels);

struct PdfBombFigures {
    Stalls stalls;
    bool failed = false; // refused as damaged (else loaded, or still loading at the limit)
    int pageCount = 0;
    double peakGrowthMiB = 0;
};

// Opens the tree bomb in the app's PDF view (PdfViewerController and PdfPageView in an offscreen
// window, 1280 x 800) and measures until it is loaded or refused.
PdfBombFigures measurePdfTreeBomb(int limitMs);

} // namespace bench

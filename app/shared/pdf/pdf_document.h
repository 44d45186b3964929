#pragma once

#include "velmora_app.h"

#include <QBuffer>
#include <QByteArray>
#include <QFuture>
#include <QPdfDocument>
#include <QSizeF>

#include <memory>
#include <vector>

namespace velmora {

// One PDF document read from bytes in memory. pdfium reads the bytes lazily through the buffer,
// so the bytes and the buffer outlive the document: members are destroyed in reverse order.
// Shared between the viewer and its render and search jobs; the last owner may be a worker
// thread, so the handle's deleter destroys the document on the thread it belongs to.
struct VELMORA_APP_EXPORT PdfDocumentData {
    explicit PdfDocumentData(QByteArray source);
    PdfDocumentData(const PdfDocumentData&) = delete;
    PdfDocumentData& operator=(const PdfDocumentData&) = delete;

    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument document;
    // Each page's size in points, measured once when the document is opened (an unreadable page
    // box counts as A4), so no view asks pdfium for them page by page on the UI thread.
    std::vector<QSizeF> pageSizes;
};

using PdfDocumentHandle = std::shared_ptr<PdfDocumentData>;

// What opening a document came to; only Ready carries a document.
struct VELMORA_APP_EXPORT PdfOpenResult {
    enum Outcome { Ready, Damaged, Locked, Empty };
    Outcome outcome = Damaged;
    PdfDocumentHandle document;
};

// Far more pages than any real book: a page tree claiming more is hostile or broken, and would
// cost minutes and gigabytes to lay out.
inline constexpr int maxPdfPages = 20000;

// Loads the bytes, refuses a document of more than maxPages pages as damaged and measures its
// pages. Blocking (large or hostile files take seconds): call it off the UI thread. A document
// opened on a worker is handed to the application's thread before this returns; a refused one
// is destroyed on the calling thread.
VELMORA_APP_EXPORT PdfOpenResult openPdfDocument(QByteArray bytes, int maxPages = maxPdfPages);

// openPdfDocument on a worker thread.
VELMORA_APP_EXPORT QFuture<PdfOpenResult> openPdfDocumentAsync(QByteArray bytes,
                                                               int maxPages = maxPdfPages);

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include <QBuffer>
#include <QByteArray>
#include <QPdfDocument>

#include <memory>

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
};

using PdfDocumentHandle = std::shared_ptr<PdfDocumentData>;

// Loads the bytes; the document's status tells whether they were a readable PDF.
VELMORA_APP_EXPORT PdfDocumentHandle openPdfDocument(QByteArray bytes);

} // namespace velmora

#include "shared/pdf/pdf_document.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

namespace velmora {

PdfDocumentData::PdfDocumentData(QByteArray source) : bytes(std::move(source)), buffer(&bytes) {
    buffer.open(QIODevice::ReadOnly);
}

PdfDocumentHandle openPdfDocument(QByteArray bytes) {
    auto* data = new PdfDocumentData(std::move(bytes));
    data->document.load(&data->buffer);
    return PdfDocumentHandle(data, [](PdfDocumentData* doomed) {
        QThread* home = doomed->document.thread();
        if (QThread::currentThread() == home || !QCoreApplication::instance()) {
            delete doomed;
            return;
        }
        // The posted call owns the document: if the application goes away before the event
        // is delivered, discarding the event still frees it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [owned = std::unique_ptr<PdfDocumentData>(doomed)]() mutable { owned.reset(); },
            Qt::QueuedConnection);
    });
}

} // namespace velmora

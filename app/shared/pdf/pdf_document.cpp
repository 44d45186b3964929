#include "shared/pdf/pdf_document.h"

#include <QCoreApplication>
#include <QThread>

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
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [doomed] { delete doomed; }, Qt::QueuedConnection);
    });
}

} // namespace velmora

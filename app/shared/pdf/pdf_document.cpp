/*
 * Opens a PDF from memory and hands it out through a shared handle. The load, the page count check
 * and the page measuring run in turn on the calling thread, and each failure returns early with
 * its outcome. Only a document that passes them all moves to the application's thread and into the
 * result.
 */
#include "shared/pdf/pdf_document.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace velmora {

namespace {

const QSizeF a4Points(595, 842);

PdfDocumentHandle adopt(PdfDocumentData* data) {
    return PdfDocumentHandle(data, [](PdfDocumentData* doomed) {
        QThread* home = doomed->document.thread();
        // Without an application there is no event loop to post to, so the document is deleted
        // right here.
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

} // namespace

PdfDocumentData::PdfDocumentData(QByteArray source) : bytes(std::move(source)), buffer(&bytes) {
    // The buffer must be open for reading before the document loads from it.
    buffer.open(QIODevice::ReadOnly);
}

PdfOpenResult openPdfDocument(QByteArray bytes, int maxPages) {
    PdfOpenResult result;
    PdfDocumentHandle handle = adopt(new PdfDocumentData(std::move(bytes)));
    QPdfDocument& document = handle->document;
    document.load(&handle->buffer);
    if (document.status() != QPdfDocument::Status::Ready) {
        result.outcome = document.error() == QPdfDocument::Error::IncorrectPassword
                             ? PdfOpenResult::Locked
                             : PdfOpenResult::Damaged;
        return result;
    }
    const int pages = document.pageCount();
    if (pages <= 0) {
        result.outcome = PdfOpenResult::Empty;
        return result;
    }
    if (pages > maxPages) {
        qDebug() << "PDF document refused: it claims" << pages << "pages";
        // The outcome is still the default Damaged; with a limit of 20000, 20000 pages pass and
        // 20001 end here.
        return result;
    }
    handle->pageSizes.reserve(pages);
    for (int i = 0; i < pages; ++i) {
        const QSizeF points = document.pagePointSize(i);
        // A size with a width or height of zero or less is empty, so 0 x 842 is stored as 595 x
        // 842.
        handle->pageSizes.push_back(points.isEmpty() ? a4Points : points);
    }
    if (QCoreApplication* app = QCoreApplication::instance();
        app && document.thread() != app->thread()) {
        // An object can only be pushed away by the thread it lives on, so this worker must do it.
        // The buffer goes along because the document keeps reading from it.
        handle->buffer.moveToThread(app->thread());
        document.moveToThread(app->thread());
    }
    result.outcome = PdfOpenResult::Ready;
    result.document = std::move(handle);
    return result;
}

QFuture<PdfOpenResult> openPdfDocumentAsync(QByteArray bytes, int maxPages) {
    // The global pool: the application waits for it before it goes, so a load still running at
    // exit ends before pdfium is torn down.
    return QtConcurrent::run(QThreadPool::globalInstance(), [bytes = std::move(bytes), maxPages] {
        return openPdfDocument(bytes, maxPages);
    });
}

} // namespace velmora

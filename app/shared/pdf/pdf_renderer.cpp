/*
 * Renders pages on a single worker thread and keeps the results in a cache. A request is answered
 * from the cache or queued once per page and size, and the finished image is stored and announced
 * on the renderer's own thread. Cache and pending set are therefore touched on that thread only,
 * while the job works with its own copies.
 */
#include "shared/pdf/pdf_renderer.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QtConcurrent/qtconcurrenttask.h>

namespace velmora {

namespace {

// pdfium leaves the page's ground transparent; a page is paper, so it is laid on white in both
// themes (black text over a dark theme's background would be unreadable). The result is opaque.
QImage renderSheet(PdfDocumentData& document, int page, QSize size) {
    QImage sheet = document.document.render(page, size);
    if (sheet.isNull())
        return sheet;
    sheet.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    // Paints the white beneath the pixels already there, so text and soft edges blend onto it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(sheet.rect(), Qt::white);
    painter.end();
    // Opaque premultiplied pixels are already RGB32 pixels.
    sheet.reinterpretAsFormat(QImage::Format_RGB32);
    return sheet;
}

} // namespace

PdfRenderer::PdfRenderer(QObject* parent) : QObject(parent) {
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(QStringLiteral("pdf-render"));
}

PdfRenderer::~PdfRenderer() {
    // Queued jobs are dropped, and the one that is running is waited for.
    m_pool.clear();
    m_pool.waitForDone();
}

void PdfRenderer::setDocument(PdfDocumentHandle document) {
    m_pool.clear();
    m_document = std::move(document);
    m_cache.clear();
    m_pending.clear();
    // Marks results still to come as belonging to the former document.
    ++m_generation;
}

QImage PdfRenderer::image(int page, QSize size, bool urgent) {
    if (!m_document || size.isEmpty() || page < 0 || page >= m_document->document.pageCount())
        return {};
    QImage hit = m_cache.exact(page, size);
    if (!hit.isNull())
        return hit;
    const QPair<int, QSize> key(page, size);
    // Repaints ask for the same page again while it renders, and must not queue it twice.
    if (m_pending.contains(key))
        return {};
    m_pending.insert(key);

    PdfDocumentHandle document = m_document;
    auto job = [document, page, size]() -> QImage { return renderSheet(*document, page, size); };
    auto* watcher = new QFutureWatcher<QImage>(this);
    const quint64 generation = m_generation;
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, key, generation] {
        watcher->deleteLater();
        // Checked before the key is removed, because the new document may have the same page and
        // size pending.
        if (generation != m_generation)
            return;
        m_pending.remove(key);
        const QImage rendered = watcher->future().isValid() && watcher->future().resultCount() > 0
                                    ? watcher->result()
                                    : QImage();
        if (rendered.isNull()) {
            qDebug() << "PDF page could not be rendered:" << key.first + 1;
            return;
        }
        m_cache.insert(key.first, rendered);
        Q_EMIT pageRendered(key.first);
    });
    watcher->setFuture(QtConcurrent::task(std::move(job))
                           .onThreadPool(m_pool)
                           .withPriority(urgent ? 1 : 0)
                           .spawn());
    return {};
}

} // namespace velmora

#pragma once

#include "velmora_app.h"

#include "shared/pdf/pdf_document.h"
#include "shared/pdf/pdf_page_cache.h"

#include <QObject>
#include <QSet>
#include <QSize>
#include <QThreadPool>

namespace velmora {

// Renders pages of one document off the UI thread into a bounded cache. pdfium serialises its
// own calls, so one worker is enough; the page asked for first is rendered first.
class VELMORA_APP_EXPORT PdfRenderer : public QObject {
    Q_OBJECT

public:
    explicit PdfRenderer(QObject* parent = nullptr);
    ~PdfRenderer() override;

    // Drops every cached and pending page of the previous document.
    void setDocument(PdfDocumentHandle document);

    // The page (0-based) at exactly this pixel size, or a null image; a miss schedules it.
    QImage image(int page, QSize size, bool urgent = true);
    // Any cached rendering of the page, to stand in while the exact size renders.
    QImage standIn(int page) const { return m_cache.any(page); }
    void prefetch(int page, QSize size) { image(page, size, false); }

    const PdfPageCache& cache() const { return m_cache; }
    int pendingCount() const { return int(m_pending.size()); }

Q_SIGNALS:
    void pageRendered(int page);

private:
    PdfDocumentHandle m_document;
    PdfPageCache m_cache;
    QSet<QPair<int, QSize>> m_pending;
    quint64 m_generation = 0;
    QThreadPool m_pool;
};

} // namespace velmora

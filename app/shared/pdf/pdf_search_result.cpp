/*
 * Searches a document for a text page by page, in short slices on the event loop, and collects the
 * hits with their rectangles. A zero-interval timer drives the slices until the last page is done,
 * or finish() runs the remaining pages at once. The first hit found becomes the current one, and
 * stepping through the hits wraps around at both ends.
 */
#include "shared/pdf/pdf_search_result.h"

#include <QElapsedTimer>
#include <QPdfSelection>

namespace velmora {

namespace {
// Time given to the search in one event-loop turn.
constexpr qint64 sliceMs = 8;
} // namespace

PdfSearchResult::PdfSearchResult(PdfDocumentHandle document, QString text, QObject* parent)
    : QObject(parent), m_document(std::move(document)), m_text(std::move(text)) {
    // An interval of zero runs a slice each time the event loop comes round, so input and painting
    // get their turn between slices.
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &PdfSearchResult::searchSome);
    const bool searchable = m_document &&
                            m_document->document.status() == QPdfDocument::Status::Ready &&
                            !m_text.trimmed().isEmpty() && m_text.size() <= maxTextLength;
    if (!searchable) {
        m_completed = true;
        // Listeners connect after construction; tell them on the next turn too.
        QMetaObject::invokeMethod(this, &PdfSearchResult::changed, Qt::QueuedConnection);
        return;
    }
    m_step.start();
}

void PdfSearchResult::searchSome() {
    QElapsedTimer slice;
    slice.start();
    const int pages = m_document->document.pageCount();
    const int before = totalCount();
    // The time is checked only between pages, so a single long page can exceed the slice.
    while (m_nextPage < pages && slice.elapsed() < sliceMs)
        searchPage(m_nextPage++);
    if (m_nextPage >= pages) {
        m_step.stop();
        m_completed = true;
    }
    // setCurrent() emits changed itself, so the other branch is needed only when no first hit was
    // selected.
    if (m_current < 0 && !m_hits.isEmpty())
        setCurrent(0);
    else if (before != totalCount() || m_completed)
        Q_EMIT changed();
}

void PdfSearchResult::searchPage(int page) {
    QPdfDocument& document = m_document->document;
    const QString pageText = document.getAllText(page).text();
    qsizetype at = pageText.indexOf(m_text, 0, Qt::CaseInsensitive);
    while (at >= 0) {
        const QPdfSelection found = document.getSelectionAtIndex(page, int(at), int(m_text.size()));
        Hit hit{page, {}};
        for (const QPolygonF& polygon : found.bounds())
            hit.rects.append(polygon.boundingRect());
        // Falls back to the overall rectangle when the selection has no separate bounds.
        if (hit.rects.isEmpty() && found.boundingRectangle().isValid())
            hit.rects.append(found.boundingRectangle());
        m_hits.append(hit);
        // Continues behind the match, so hits do not overlap: "aa" in "aaaa" is found at 0 and 2.
        at = pageText.indexOf(m_text, at + m_text.size(), Qt::CaseInsensitive);
    }
}

void PdfSearchResult::finish() {
    if (m_completed)
        return;
    const int pages = m_document->document.pageCount();
    while (m_nextPage < pages)
        searchPage(m_nextPage++);
    m_step.stop();
    m_completed = true;
    if (m_current < 0 && !m_hits.isEmpty())
        setCurrent(0);
    else
        Q_EMIT changed();
}

void PdfSearchResult::setCurrent(int index) {
    m_current = index;
    Q_EMIT changed();
    if (m_current >= 0)
        Q_EMIT currentHitChanged(m_hits[m_current].page);
}

void PdfSearchResult::nextInstance() {
    if (m_hits.isEmpty())
        return;
    setCurrent((m_current + 1) % int(m_hits.size()));
}

void PdfSearchResult::previousInstance() {
    if (m_hits.isEmpty())
        return;
    // Adding the size avoids a negative remainder: with three hits, going back from 0 gives 2.
    setCurrent((m_current - 1 + int(m_hits.size())) % int(m_hits.size()));
}

void PdfSearchResult::clear() {
    m_step.stop();
    // Evaluated before the fields are reset, since clearing m_completed would make it true every
    // time.
    const bool hadAny = !m_hits.isEmpty() || m_current >= 0 || !m_completed;
    m_hits.clear();
    m_current = -1;
    m_completed = false;
    m_nextPage = m_document ? m_document->document.pageCount() : 0;
    if (hadAny)
        Q_EMIT changed();
}

} // namespace velmora

/*
 * Opens PDF bytes asynchronously and drives a page view through signals. A load stays in Loading
 * until opened() either makes the document Ready or passes the matching text to fail(). A
 * generation counter shared by load and unload decides whether a finished open still counts.
 * Requested moves and scroll reports meet in setCurrent, and search hits come back as page jumps.
 */
#include "shared/pdf/pdf_viewer_controller.h"

#include "utils/set_if_changed.h"

#include <QFutureWatcher>

namespace velmora {

PdfViewerController::PdfViewerController(QObject* parent) : QObject(parent) {}

PdfViewerController::~PdfViewerController() = default;

QString PdfViewerController::damagedText() {
    return QStringLiteral("Dokumen tidak dapat dibuka: berkas rusak atau bukan PDF.");
}
QString PdfViewerController::emptyText() {
    return QStringLiteral("Dokumen tidak memiliki halaman.");
}
QString PdfViewerController::lockedText() {
    return QStringLiteral("Dokumen terkunci dengan kata sandi dan tidak dapat dibuka.");
}

void PdfViewerController::load(const QByteArray& bytes) {
    clearSearch();
    // The callback keeps its own copy of this number: if load A takes 1 and load B takes 2, A
    // finishing late compares 1 with 2 and is dropped.
    const quint64 generation = ++m_generation;
    m_document.reset();
    m_pageCount = 0;
    m_errorText.clear();
    m_status = Loading;
    Q_EMIT statusChanged();
    auto* watcher = new QFutureWatcher<PdfOpenResult>(this);
    connect(watcher, &QFutureWatcher<PdfOpenResult>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation == m_generation)
            opened(watcher->result());
    });
    // Set only after the connection exists, so a quickly finished future cannot signal before
    // anyone listens.
    watcher->setFuture(openPdfDocumentAsync(bytes));
}

void PdfViewerController::opened(PdfOpenResult result) {
    switch (result.outcome) {
    case PdfOpenResult::Damaged:
        fail(damagedText());
        return;
    case PdfOpenResult::Locked:
        fail(lockedText());
        return;
    case PdfOpenResult::Empty:
        fail(emptyText());
        return;
    case PdfOpenResult::Ready:
        break;
    }
    m_document = std::move(result.document);
    m_status = Ready;
    m_pageCount = m_document->document.pageCount();
    // The page number outlives the previous document, so the page signals go out only if it was
    // not already 1; it is reset before statusChanged so listeners see page 1 with the new count.
    const bool moved = m_currentPage != 1;
    m_currentPage = 1;
    Q_EMIT statusChanged();
    if (moved) {
        Q_EMIT currentPageChanged();
        Q_EMIT pageChanged(1);
    }
    Q_EMIT documentLoaded(m_pageCount);
}

void PdfViewerController::fail(const QString& text) {
    qDebug() << "PDF document not shown:" << text;
    m_document.reset();
    m_status = Failed;
    m_errorText = text;
    m_pageCount = 0;
    Q_EMIT statusChanged();
    Q_EMIT loadFailed(text);
}

void PdfViewerController::unload() {
    clearSearch();
    // Makes an open that is still running stale, so it cannot bring a document back after the
    // unload.
    ++m_generation;
    m_document.reset();
    m_pageCount = 0;
    m_errorText.clear();
    m_status = Empty;
    Q_EMIT statusChanged();
}

void PdfViewerController::jumpToPage(int page) {
    if (m_status != Ready)
        return;
    // With 10 pages, 0 becomes 1 and 11 becomes 10. The clamp needs an upper bound of at least 1,
    // so Ready must imply a page.
    setCurrent(std::clamp(page, 1, m_pageCount), true);
}

void PdfViewerController::setVisiblePage(int page) {
    if (m_status != Ready)
        return;
    setCurrent(std::clamp(page, 1, m_pageCount), false);
}

void PdfViewerController::setCurrent(int page, bool scroll) {
    // Sent even when the page stays the same, so a jump to the current page can still scroll it
    // back into sight.
    if (scroll)
        Q_EMIT jumpRequested(page);
    if (setIfChanged(this, m_currentPage, page, &PdfViewerController::currentPageChanged))
        Q_EMIT pageChanged(page);
}

PdfSearchResult* PdfViewerController::searchText(const QString& text) {
    clearSearch();
    auto* result =
        new PdfSearchResult(m_status == Ready ? m_document : PdfDocumentHandle{}, text, this);
    m_search = result;
    connect(result, &PdfSearchResult::changed, this, &PdfViewerController::highlightsChanged);
    connect(result, &PdfSearchResult::currentHitChanged, this, [this](int page) {
        jumpToPage(page + 1);
        Q_EMIT highlightsChanged();
    });
    Q_EMIT searchResultChanged();
    Q_EMIT highlightsChanged();
    return result;
}

void PdfViewerController::clearSearch() {
    if (!m_search)
        return;
    PdfSearchResult* old = m_search;
    // Emptied before old->clear(), so a slot that runs during the clearing already finds no
    // search. Deletion is deferred because this may run inside one of the result's own signals.
    m_search = nullptr;
    old->clear();
    old->disconnect(this);
    old->deleteLater();
    Q_EMIT searchResultChanged();
    Q_EMIT highlightsChanged();
}

void PdfViewerController::clearSelection() {
    // Text selection is off in every view of this app, so there is never a selection to drop;
    // search highlights belong to the search and go with clearSearch.
}

} // namespace velmora

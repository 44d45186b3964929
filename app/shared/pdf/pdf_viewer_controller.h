#pragma once

#include "velmora_app.h"

#include "shared/pdf/pdf_document.h"
#include "shared/pdf/pdf_search_result.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The one controller of a PDF page view: the document from bytes in memory, the current page
// (1-based), page moves, the text search and a clear failure state. Every reader and the
// library's rules document drive their view through one of these.
class VELMORA_APP_EXPORT PdfViewerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY statusChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(velmora::PdfSearchResult* searchResult READ searchResult NOTIFY searchResultChanged)

public:
    enum Status { Empty, Ready, Failed, Loading };
    Q_ENUM(Status)

    explicit PdfViewerController(QObject* parent = nullptr);
    ~PdfViewerController() override;

    Status status() const { return m_status; }
    QString errorText() const { return m_errorText; }
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    PdfSearchResult* searchResult() const { return m_search; }
    const PdfDocumentHandle& document() const { return m_document; }

    // Opens a document from bytes off the UI thread (Loading until then): documentLoaded once it
    // is Ready, or loadFailed with the Failed state's text for a damaged, locked or empty
    // document, or one claiming more than maxPdfPages pages. A newer load or unload drops it.
    Q_INVOKABLE void load(const QByteArray& bytes);
    Q_INVOKABLE void unload();

    // Page moves clamp into the document; before a document is ready they do nothing.
    Q_INVOKABLE void jumpToPage(int page);
    Q_INVOKABLE void nextPage() { jumpToPage(m_currentPage + 1); }
    Q_INVOKABLE void previousPage() { jumpToPage(m_currentPage - 1); }
    Q_INVOKABLE void firstPage() { jumpToPage(1); }
    Q_INVOKABLE void lastPage() { jumpToPage(m_pageCount); }

    // Starts a new search (the previous one is dropped); the view jumps to the current hit.
    Q_INVOKABLE velmora::PdfSearchResult* searchText(const QString& text);
    // Removes the search and its highlights.
    Q_INVOKABLE void clearSearch();
    // The views offer no text selection; kept so every reader speaks the same controller.
    Q_INVOKABLE void clearSelection();

    // The view reports the page a member scrolled to (continuous layout).
    void setVisiblePage(int page);

    static QString damagedText();
    static QString emptyText();
    static QString lockedText();

Q_SIGNALS:
    void statusChanged();
    void currentPageChanged();
    void searchResultChanged();
    void documentLoaded(int pageCount);
    void loadFailed(const QString& text);
    // The current page changed (by a move or by scrolling); page is 1-based.
    void pageChanged(int page);
    // A move the view must bring into sight (continuous layout scrolls to it).
    void jumpRequested(int page);
    // The current hit or the set of hits changed; views redraw the overlay.
    void highlightsChanged();

private:
    void setCurrent(int page, bool scroll);
    void opened(PdfOpenResult result);
    void fail(const QString& text);

    PdfDocumentHandle m_document;
    Status m_status = Empty;
    QString m_errorText;
    int m_pageCount = 0;
    int m_currentPage = 1;
    QPointer<PdfSearchResult> m_search;
    quint64 m_generation = 0;
};

} // namespace velmora

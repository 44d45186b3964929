#pragma once

#include "velmora_app.h"

#include "shared/pdf/pdf_document.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// One text search over a document, run a few pages per event-loop turn so the window stays
// responsive. Matching ignores case. Hits are counted as they are found; the first one found
// becomes the current one. Positions are in page points.
class VELMORA_APP_EXPORT PdfSearchResult : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by PdfViewerController.searchText")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY changed)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY changed)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY changed)

public:
    // Longer texts are not searched: they complete at once without a hit.
    static constexpr int maxTextLength = 1000;

    struct Hit {
        int page; // 0-based
        QList<QRectF> rects;
    };

    PdfSearchResult(PdfDocumentHandle document, QString text, QObject* parent = nullptr);

    QString text() const { return m_text; }
    // 1-based index of the current hit, 0 when there is none.
    int currentIndex() const { return m_current + 1; }
    int totalCount() const { return int(m_hits.size()); }
    bool hasResult() const { return !m_hits.isEmpty(); }
    bool isCompleted() const { return m_completed; }

    const QList<Hit>& hits() const { return m_hits; }
    // 0-based page of the current hit, -1 when there is none.
    int currentPage() const { return m_current >= 0 ? m_hits[m_current].page : -1; }

    Q_INVOKABLE void nextInstance();
    Q_INVOKABLE void previousInstance();
    // Stops the search and forgets its hits.
    Q_INVOKABLE void clear();

    // Runs the search to its end without returning to the event loop (tests, benchmarks).
    void finish();

Q_SIGNALS:
    void changed();
    // The current hit moved to another hit; page is 0-based.
    void currentHitChanged(int page);

private:
    void searchSome();
    void searchPage(int page);
    void setCurrent(int index);

    PdfDocumentHandle m_document;
    QString m_text;
    QList<Hit> m_hits;
    int m_current = -1;
    int m_nextPage = 0;
    bool m_completed = false;
    QTimer m_step;
};

} // namespace velmora

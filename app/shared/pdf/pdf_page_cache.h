#pragma once

#include "velmora_app.h"

#include <QImage>
#include <QList>
#include <QSize>

namespace velmora {

// The rendered pages kept for drawing: bounded by count and by bytes, least recently used goes
// first. A page may be held at several sizes while a zoom change is being rendered.
class VELMORA_APP_EXPORT PdfPageCache {
public:
    explicit PdfPageCache(int maxPages = 8, qsizetype maxBytes = 160 * 1024 * 1024)
        : m_maxPages(maxPages), m_maxBytes(maxBytes) {}

    void insert(int page, const QImage& image);
    // The image of the page at exactly this size, or a null image.
    QImage exact(int page, QSize size);
    // The image of the page at any size (the most recently used), or a null image.
    QImage any(int page) const;
    bool contains(int page, QSize size) const;
    void clear() { m_entries.clear(); }

    int count() const { return int(m_entries.size()); }
    qsizetype bytes() const;

private:
    struct Entry {
        int page;
        QImage image;
    };
    void trim();

    QList<Entry> m_entries; // front is the most recently used
    int m_maxPages;
    qsizetype m_maxBytes;
};

} // namespace velmora

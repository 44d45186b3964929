/*
 * Keeps rendered page images in one list ordered by use. Inserting an image or finding one by
 * exact size brings it to the front, while the const lookups leave the order alone, and trimming
 * takes entries from the back.
 */
#include "shared/pdf/pdf_page_cache.h"

namespace velmora {

void PdfPageCache::insert(int page, const QImage& image) {
    if (image.isNull())
        return;
    // Only an entry with the same page and the same pixel size is replaced, so page 3 can stay
    // cached at 600x800 and at 900x1200 together.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].page == page && m_entries[i].image.size() == image.size()) {
            m_entries.removeAt(i);
            break;
        }
    }
    m_entries.prepend({page, image});
    trim();
}

QImage PdfPageCache::exact(int page, QSize size) {
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].page == page && m_entries[i].image.size() == size) {
            // Counts as a use, so this page is now dropped last.
            if (i > 0)
                m_entries.move(i, 0);
            return m_entries.front().image;
        }
    }
    return {};
}

QImage PdfPageCache::any(int page) const {
    for (const Entry& entry : m_entries) {
        if (entry.page == page)
            return entry.image;
    }
    return {};
}

bool PdfPageCache::contains(int page, QSize size) const {
    for (const Entry& entry : m_entries) {
        if (entry.page == page && entry.image.size() == size)
            return true;
    }
    return false;
}

qsizetype PdfPageCache::bytes() const {
    qsizetype total = 0;
    for (const Entry& entry : m_entries)
        total += entry.image.sizeInBytes();
    return total;
}

void PdfPageCache::trim() {
    // The newest entry always stays, even when it alone is over the byte budget.
    while (m_entries.size() > 1 && (m_entries.size() > m_maxPages || bytes() > m_maxBytes))
        m_entries.removeLast();
}

} // namespace velmora

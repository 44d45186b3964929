#pragma once

#include "velmora_app.h"

#include "shared/reader/book_detail.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// The book a reader shows, whichever record it came from (the catalogue book, the member's copy
// or the local row).
struct VELMORA_APP_EXPORT ReaderBook {
    QString id;
    QString assetBukuId;
    QString judul;
    QString penulis;
    QString penerbit; // the publisher's name, else the publisher as printed
    QString tahunTerbit;
    std::optional<qint64> jumlahHalaman;
    QString bahasa;
    QString isbn;

    // Rows of the book-details sheet, in order, blank values left out. The page count is the
    // document's once it is known.
    QList<BookDetail> details(int documentPageCount) const;
};

} // namespace velmora

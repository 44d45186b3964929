/*
 * Turns a book record into label and value rows for display, dropping those that are blank.
 */
#include "shared/reader/reader_book.h"

namespace velmora {

QList<BookDetail> ReaderBook::details(int documentPageCount) const {
    // The document's count wins over the record's: 212 against 200 shows 212. With neither, the
    // blank value drops the row.
    QString halaman;
    if (documentPageCount > 0)
        halaman = QString::number(documentPageCount);
    else if (jumlahHalaman)
        halaman = QString::number(*jumlahHalaman);
    const std::pair<const char*, QString> rows[] = {
        {"Judul", judul},
        {"Penulis", penulis},
        {"Penerbit", penerbit},
        {"Tahun Terbit", tahunTerbit},
        {"Jumlah Halaman", halaman},
        {"Bahasa", bahasa},
        {"ISBN", isbn},
    };
    QList<BookDetail> out;
    for (const auto& [label, value] : rows) {
        if (value.trimmed().isEmpty())
            continue;
        out.append({QString::fromLatin1(label), value});
    }
    return out;
}

} // namespace velmora

#include "shared/reader/reader_book.h"

#include <QVariantMap>

namespace velmora {

QVariantList ReaderBook::details(int documentPageCount) const {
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
    QVariantList out;
    for (const auto& [label, value] : rows) {
        if (value.trimmed().isEmpty())
            continue;
        out.append(QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                               {QStringLiteral("value"), value}});
    }
    return out;
}

} // namespace velmora

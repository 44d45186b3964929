#pragma once

#include <QByteArray>

// Book files of the offline-store tests, served at literal "/asset/..." addresses (literal routes
// win over the catalogue's "/asset/:id"): a book of several chunks, and one whose transfer breaks
// off halfway.
namespace fake_storage {

inline constexpr char kLargeAsset[] = "file-besar";
inline constexpr char kBrokenAsset[] = "file-putus";
inline constexpr qint64 kLargeSize = 3 * 1048576 + 123;

// Deterministic bytes that begin like a PDF.
inline const QByteArray& largeBook() {
    static const QByteArray bytes = [] {
        QByteArray data(kLargeSize, Qt::Uninitialized);
        for (qint64 i = 0; i < kLargeSize; ++i)
            data[i] = char((i * 31 + i / 4093) & 0xff);
        data.replace(0, 9, "%PDF-1.4\n");
        return data;
    }();
    return bytes;
}

} // namespace fake_storage

#pragma once

// A sealed book file of `plain` in chunks of `chunk` bytes, made with the format's own sealing:
// the fuzzers' valid inputs, small enough to seal and open many times a second.

#include "storage/book_format.h"

#include <QByteArray>

#include <algorithm>

inline QByteArray sealSmall(const QByteArray& key, const QByteArray& plain, quint32 chunk) {
    QByteArray file = vlb::header(chunk);
    const QByteArray header = file;
    quint64 index = 0;
    qsizetype at = 0;
    do {
        const qsizetype n = std::min<qsizetype>(chunk, plain.size() - at);
        QByteArray sealed(n + vlb::kChunkOverhead, Qt::Uninitialized);
        vlb::sealChunk(key, header.constData(), index++, plain.constData() + at, n,
                       at + n >= plain.size(), sealed.data());
        file += sealed;
        at += n;
    } while (at < plain.size());
    return file;
}

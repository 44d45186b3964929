#pragma once

#include "velmora_app.h"

#include "storage/book_format.h"
#include "storage/chunk_pool.h"

#include <QByteArray>
#include <QString>

// A sealed book file opened chunk by chunk straight from the disk: every worker reads its own
// chunks (pread is safe from many threads), so reading and decrypting overlap and the file is
// never held whole in memory next to the book. This is the reader behind every offline opening.
class VELMORA_APP_EXPORT SealedFile {
public:
    // StorageFileError when the file cannot be opened or is shorter than its own header read.
    explicit SealedFile(const QString& path);
    ~SealedFile();
    SealedFile(const SealedFile&) = delete;
    SealedFile& operator=(const SealedFile&) = delete;

    // The whole book, or BookIntegrityException / BookCipherError / StorageFileError. The chunks
    // go over the cipher's pool unless the caller spreads them its own way.
    QByteArray open(const QByteArray& key,
                    const vlb::ParallelFor& parallelFor = spreadChunks) const;

private:
    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
    QByteArray m_head;
};

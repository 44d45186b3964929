#pragma once

#include "velmora_app.h"

#include "storage/piece_stream.h"

#include <QByteArray>

// Seals a plaintext stream into the sealed book format and opens a sealed file back (see
// book_format.h). One cipher per operation; it holds nothing but the key.
class VELMORA_APP_EXPORT BookCipher {
public:
    explicit BookCipher(QByteArray key);

    static constexpr qint64 chunkSize = 1048576;

    // The header as the first piece, then one piece per sealed chunk. Lazy: the input is read only
    // as the output is consumed, and at most one chunk plus the latest input piece is buffered.
    // Destroying the output destroys (cancels) the input; an input error ends the output with it.
    PieceStream seal(PieceStream input) const;

    // The whole book, or BookIntegrityException / BookCipherError; chunks are opened on worker
    // threads and the caller resumes on its own thread.
    QCoro::Task<QByteArray> open(QByteArray file) const;

    // The same, done on the calling thread (chunks still spread over the cipher's pool).
    QByteArray openHere(const QByteArray& file) const;

private:
    QByteArray m_key;
};

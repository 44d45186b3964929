/*
 * Converts between whole byte arrays and lazy piece streams.
 */
#include "storage/piece_stream.h"

PieceStream piecesOf(QByteArray bytes, qsizetype pieceSize) {
    if (bytes.isEmpty()) {
        co_yield QByteArray();
        co_return;
    }
    // 150000 bytes at 65536 give pieces of 65536, 65536 and 18928; pieceSize must be positive.
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        co_yield bytes.mid(at, pieceSize);
}

QCoro::Task<QByteArray> collectPieces(PieceStream stream) {
    QByteArray all;
    auto it = co_await stream.begin();
    for (; it != stream.end(); co_await ++it)
        all.append(*it);
    co_return all;
}

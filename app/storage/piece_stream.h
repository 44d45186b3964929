#pragma once

#include "velmora_app.h"

#include <QByteArray>

#include <QCoro/QCoroAsyncGenerator>
#include <QCoro/QCoroTask>

// A lazy stream of byte pieces: nothing is produced until the consumer asks for the next piece,
// and destroying the stream cancels whatever produces it (for a download: aborts the request).
using PieceStream = QCoro::AsyncGenerator<QByteArray>;

// Streams `bytes` in pieces of at most `pieceSize` bytes (one empty piece for empty bytes).
VELMORA_APP_EXPORT PieceStream piecesOf(QByteArray bytes, qsizetype pieceSize = 64 * 1024);

// Gathers every piece of a stream into one array; a failure of the stream is passed on.
VELMORA_APP_EXPORT QCoro::Task<QByteArray> collectPieces(PieceStream stream);

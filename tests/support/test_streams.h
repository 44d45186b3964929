/*
 * Supplies deterministic book bytes and coroutine streams that deliver them slowly or fail
 * partway.
 */
#pragma once

#include "storage/piece_stream.h"

#include <QStringList>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <chrono>
#include <stdexcept>

// Streams for storage tests: pieces that arrive over time, and downloads that break off.
inline PieceStream slowStream(QByteArray data, int pieces, QStringList* log = nullptr,
                              QString name = {}) {
    // A remainder adds a piece: 3145745 bytes in 7 give steps of 449392 and an eighth piece of one
    // byte. The minimum of 1 keeps the loop advancing when data is shorter than pieces.
    const qsizetype step = std::max<qsizetype>(1, data.size() / pieces);
    if (log)
        *log << name + " start";
    for (qsizetype at = 0; at < data.size(); at += step) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_yield data.mid(at, step);
    }
    if (log)
        *log << name + " end";
}

inline PieceStream brokenStream(QByteArray head, QString message = QStringLiteral("dropped")) {
    // Yielded before the throw, so the consumer already holds bytes when the failure arrives.
    co_yield std::move(head);
    co_await QCoro::sleepFor(std::chrono::milliseconds(2));
    throw std::runtime_error(message.toStdString());
}

inline QByteArray testBook(qsizetype size, char seed = 'a') {
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char(seed + (i * 7 + i / 251) % 23);
    // Below five bytes the replacement would grow the array past size.
    if (size >= 5)
        data.replace(0, 5, "%PDF-");
    return data;
}

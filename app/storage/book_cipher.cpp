#include "storage/book_cipher.h"

#include "storage/book_format.h"
#include "storage/worker.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>
#include <vector>

namespace {

// Own pool, so a book opened from a global-pool worker can still spread its chunks.
QThreadPool& cipherPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(QThread::idealThreadCount());
        p->setExpiryTimeout(5000);
        return p;
    }();
    return *pool;
}

void parallelChunks(qsizetype count, const std::function<void(qsizetype)>& body) {
    std::vector<qsizetype> indices(static_cast<size_t>(count));
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(&cipherPool(), indices, [&body](qsizetype i) { body(i); });
}

PieceStream sealStream(QByteArray key, PieceStream input) {
    const QByteArray header = vlb::header();
    co_yield QByteArray(header);

    constexpr qsizetype chunk = vlb::kChunkSize;
    QByteArray buffer;
    quint64 index = 0;
    auto it = co_await input.begin();
    for (; it != input.end(); co_await ++it) {
        buffer.append(*it);
        qsizetype start = 0;
        // Cut only when more than a chunk is buffered: a book of exactly n chunks must end with
        // a full last chunk, never with an empty one.
        while (buffer.size() - start > chunk) {
            QByteArray sealed(chunk + vlb::kChunkOverhead, Qt::Uninitialized);
            vlb::sealChunk(key, header.constData(), index, buffer.constData() + start, chunk, false,
                           sealed.data());
            start += chunk;
            ++index;
            co_yield std::move(sealed);
        }
        if (start > 0)
            buffer.remove(0, start);
    }
    QByteArray sealed(buffer.size() + vlb::kChunkOverhead, Qt::Uninitialized);
    vlb::sealChunk(key, header.constData(), index, buffer.constData(), buffer.size(), true,
                   sealed.data());
    co_yield std::move(sealed);
}

} // namespace

BookCipher::BookCipher(QByteArray key) : m_key(std::move(key)) {}

PieceStream BookCipher::seal(PieceStream input) const {
    return sealStream(m_key, std::move(input));
}

QByteArray BookCipher::openHere(const QByteArray& file) const {
    return vlb::open(m_key, file, parallelChunks);
}

QCoro::Task<QByteArray> BookCipher::open(QByteArray file) const {
    // Named, not a temporary: GCC 12 destroys the captures of a lambda made inside a co_await
    // expression twice.
    auto work = [key = m_key, file = std::move(file)] {
        return vlb::open(key, file, parallelChunks);
    };
    QByteArray plain = co_await onWorker(std::move(work));
    co_return plain;
}

#include "storage/book_cipher.h"

#include "storage/book_format.h"
#include "storage/chunk_pool.h"
#include "utils/worker.h"

#include <array>
#include <numeric>
#include <vector>

namespace {

void parallelChunks(qsizetype count, const std::function<void(qsizetype)>& body) {
    BookCipher::spreadChunks(count, body);
}

PieceStream sealStream(QByteArray key, PieceStream input) {
    const QByteArray header = vlb::header();
    co_yield QByteArray(header);

    constexpr qsizetype chunk = vlb::kChunkSize;
    // Plaintext not sealed yet: the input pieces themselves (shared, not copied), the first one
    // from `offset` on.
    QList<QByteArray> pending;
    qsizetype offset = 0;
    qsizetype available = 0;
    std::vector<QByteArrayView> parts;
    quint64 index = 0;

    // Points `parts` at the next `want` bytes and drops what they use up from `pending`
    // (the parts stay valid: `taken` keeps the dropped pieces until the next call).
    QList<QByteArray> taken;
    const auto take = [&](qsizetype want) {
        parts.clear();
        taken.clear();
        while (want > 0) {
            const QByteArray& piece = pending.first();
            const qsizetype n = std::min(piece.size() - offset, want);
            parts.emplace_back(piece.constData() + offset, n);
            want -= n;
            available -= n;
            if (offset + n == piece.size()) {
                taken.append(pending.takeFirst());
                offset = 0;
            } else {
                offset += n;
            }
        }
    };

    // Sealed chunks are written into a few buffers in turn; a buffer is used again only once
    // nobody holds it any more (a fresh one each time would cost a page fault per 4 KiB).
    std::array<QByteArray, 3> outputs;
    std::size_t turn = 0;
    const auto output = [&](qsizetype size) -> QByteArray& {
        QByteArray& out = outputs[turn++ % outputs.size()];
        if (!out.isDetached() || out.size() != size)
            out = QByteArray(size, Qt::Uninitialized);
        return out;
    };

    auto it = co_await input.begin();
    for (; it != input.end(); co_await ++it) {
        if ((*it).isEmpty())
            continue;
        pending.append(*it);
        available += (*it).size();
        // Cut only when more than a chunk is buffered: a book of exactly n chunks must end with
        // a full last chunk, never with an empty one.
        while (available > chunk) {
            take(chunk);
            QByteArray& sealed = output(chunk + vlb::kChunkOverhead);
            vlb::sealChunkParts(key, header.constData(), index, parts, false, sealed.data());
            ++index;
            co_yield sealed;
        }
    }
    const qsizetype rest = available;
    take(rest);
    QByteArray sealed(rest + vlb::kChunkOverhead, Qt::Uninitialized);
    vlb::sealChunkParts(key, header.constData(), index, parts, true, sealed.data());
    co_yield std::move(sealed);
}

} // namespace

void BookCipher::spreadChunks(qsizetype count, const std::function<void(qsizetype)>& body) {
    ::spreadChunks(count, body);
}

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

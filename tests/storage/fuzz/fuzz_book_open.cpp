// Opening any bytes must either give a book or fail with BookIntegrityException / BookCipherError,
// never crash or read out of bounds. A second mode seals the input with a small chunk size, checks
// that it opens back unchanged, and that any single changed byte makes the opening fail.
#include "storage/book_format.h"
#include "storage/storage_errors.h"

#include <QHashFunctions>

#include <cstddef>
#include <cstdint>

namespace {

const QByteArray kKey(32, '\x17');

QByteArray sealSmall(const QByteArray& plain, quint32 chunk) {
    QByteArray file = vlb::header(chunk);
    const QByteArray header = file;
    quint64 index = 0;
    qsizetype at = 0;
    do {
        const qsizetype n = std::min<qsizetype>(chunk, plain.size() - at);
        QByteArray sealed(n + vlb::kChunkOverhead, Qt::Uninitialized);
        vlb::sealChunk(kKey, header.constData(), index++, plain.constData() + at, n,
                       at + n >= plain.size(), sealed.data());
        file += sealed;
        at += n;
    } while (at < plain.size());
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    if (data[0] % 2 == 0) {
        try {
            (void)vlb::open(kKey, input);
        } catch (const BookIntegrityException&) {
        }
        return 0;
    }
    const quint32 chunk = 1 + data[1] % 64;
    const QByteArray sealed = sealSmall(input, chunk);
    if (vlb::open(kKey, sealed) != input)
        __builtin_trap();
    if (input.isEmpty())
        return 0;
    QByteArray changed = sealed;
    const qsizetype at = qsizetype(qHash(input) % quint64(sealed.size()));
    changed[at] = char(changed[at] ^ (1 + data[1] % 255));
    try {
        (void)vlb::open(kKey, changed);
        __builtin_trap();
    } catch (const BookIntegrityException&) {
    }
    return 0;
}

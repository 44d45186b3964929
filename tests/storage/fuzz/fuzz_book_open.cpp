// Opening any bytes must either give a book or fail with BookIntegrityException / BookCipherError,
// never crash or read out of bounds. A second mode seals the input with a small chunk size, checks
// that it opens back unchanged, and that any single changed byte makes the opening fail. A third
// mode puts the bytes in a file and opens it with the reader the app uses for stored books: the
// file reader, its chunks spread over the cipher's threads. That file lives in memory (a memfd
// rewritten in place), so no input costs a write to the disk or a new file.
//
// The first byte picks the mode, the second the chunk size. The file mode costs the thread
// pool's hand-offs per input, so only the first byte 0xFF picks it: the in-memory modes take the
// other 255 values and most of the run. Each chunk costs a cipher context, so a round trip seals
// at most about 16. An empty corpus folder is seeded with small valid files of every mode first,
// so the fuzzer starts from books that open.
#include "seal_small.h"
#include "storage/book_format.h"
#include "storage/sealed_file.h"
#include "storage/storage_errors.h"

#include <QDir>
#include <QFile>
#include <QHashFunctions>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

const QByteArray kKey(32, '\x17');

QByteArray sealSmall(const QByteArray& plain, quint32 chunk) {
    return sealSmall(kKey, plain, chunk);
}

enum Mode { OpenBytes = 0, RoundTrip = 1, OpenFile = 0xFF };

Mode modeOf(quint8 first) {
    return first == OpenFile ? OpenFile : Mode(first % 2);
}

void writeSeed(const QString& dir, const QString& name, Mode mode, quint8 chunkByte,
               const QByteArray& body) {
    QFile file(dir + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(1, char(mode)) + char(chunkByte) + body);
}

// Small valid inputs of every mode, written into an empty corpus folder.
void seedCorpus(const QString& dir) {
    if (!QDir(dir).exists() || !QDir(dir).isEmpty())
        return;
    const QList<QByteArray> plains = {QByteArray(), "a", "hello, world", QByteArray(200, 'x'),
                                      QByteArray("%PDF-1.4\n") + QByteArray(90, '\x07')};
    int n = 0;
    for (const QByteArray& plain : plains) {
        for (const quint32 chunk : {1u, 7u, 64u}) {
            const QByteArray sealed = sealSmall(plain, chunk);
            writeSeed(dir, QStringLiteral("seed-%1").arg(n++), OpenBytes, 0, sealed);
            writeSeed(dir, QStringLiteral("seed-%1").arg(n++), OpenFile, 0, sealed);
        }
        writeSeed(dir, QStringLiteral("seed-%1").arg(n++), RoundTrip, quint8(plain.size() % 64),
                  plain);
    }
}

// One file in memory for the whole run, opened by its /proc path as the store opens its files.
int memoryFile() {
    static const int fd = memfd_create("book.vlb", MFD_CLOEXEC);
    if (fd < 0)
        __builtin_trap();
    return fd;
}

QByteArray openAsFile(const QByteArray& bytes) {
    const int fd = memoryFile();
    if (ftruncate(fd, 0) != 0 ||
        pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) != ssize_t(bytes.size()))
        __builtin_trap();
    return SealedFile(QStringLiteral("/proc/self/fd/%1").arg(fd)).open(kKey);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-')
            seedCorpus(QString::fromLocal8Bit((*argv)[i]));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    const Mode mode = modeOf(data[0]);
    if (mode == OpenBytes) {
        try {
            (void)vlb::open(kKey, input);
        } catch (const BookIntegrityException&) {
        }
        return 0;
    }
    if (mode == OpenFile) {
        try {
            (void)openAsFile(input);
        } catch (const BookIntegrityException&) {
        } catch (const StorageFileError& e) {
            // The file is whole on the disk: only a header cut short may fail to read.
            if (e.kind() != StorageFileError::Kind::ShortRead)
                __builtin_trap();
        }
        return 0;
    }
    // Small chunks, but at most about 16 of them: each costs a seal and two opens.
    const quint32 chunk = std::max<quint32>(1 + data[1] % 64, quint32(input.size() / 16) + 1);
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

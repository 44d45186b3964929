/*
 * Seals and opens book chunks with AES-256-GCM. A file is a header, "VLB1" and a big-endian chunk
 * size, followed by chunks laid out as nonce, ciphertext and tag. Sealing handles one chunk per
 * call; opening works out all chunk positions from the header and the file size, then decrypts
 * into one buffer, in parallel if the caller supplies a way to do so. Cipher contexts are kept per
 * thread and reused, so each chunk sets its key and nonce anew. Plaintext is returned only after
 * every chunk has verified.
 */
#include "storage/book_format.h"

#include "storage/storage_errors.h"

#include <QtEndian>

#include <openssl/evp.h>
#include <openssl/rand.h>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <climits>
#include <memory>
#include <vector>

namespace vlb {
namespace {

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

[[noreturn]] void cipherFailure(const char* step) {
    throw BookCipherError(std::string("AES-256-GCM: ") + step + " failed");
}

void requireKey(const QByteArray& key) {
    // EVP reads 32 bytes whatever the buffer holds: a short key must never reach it.
    if (key.size() != kKeySize)
        throw BookCipherError("book key must be 32 bytes, got " + std::to_string(key.size()));
}

Ctx newContext() {
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        cipherFailure("context allocation");
    return ctx;
}

// This thread's AES-256-GCM context for one direction, set up once and given a new key and nonce
// per chunk: setting up a context allocates and clears its state, which costs more than sealing
// or opening a small chunk.
EVP_CIPHER_CTX* threadContext(bool encrypt) {
    // One slot per direction. They are thread_local because a context carries the state of the
    // chunk in progress and chunks may be opened on several threads at once.
    thread_local Ctx contexts[2];
    Ctx& ctx = contexts[encrypt ? 1 : 0];
    if (!ctx) {
        // Moved into the slot only after the setup has succeeded; after a failure the slot stays
        // empty and the next call tries again.
        Ctx made = newContext();
        if (EVP_CipherInit_ex(made.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr,
                              encrypt ? 1 : 0) != 1 ||
            EVP_CIPHER_CTX_ctrl(made.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1)
            cipherFailure(encrypt ? "encrypt init" : "decrypt init");
        ctx = std::move(made);
    }
    return ctx.get();
}

// EVP takes int lengths: feed long runs in slices.
template <typename Update>
void inSlices(const unsigned char* in, qsizetype length, unsigned char* out, Update update) {
    while (length > 0) {
        // 3,000,000,000 bytes go in as 1,073,741,823 twice and then 852,516,354. A length of 0
        // skips the loop, so an empty chunk consists of nonce and tag alone.
        const int slice = length > INT_MAX / 2 ? INT_MAX / 2 : int(length);
        int written = 0;
        // GCM puts out as many bytes as it takes in, so a different count is an error.
        if (update(out, &written, in, slice) != 1 || written != slice)
            cipherFailure("update");
        in += slice;
        out += written;
        length -= slice;
    }
}

const auto* bytes(const char* p) {
    return reinterpret_cast<const unsigned char*>(p);
}
auto* bytes(char* p) {
    return reinterpret_cast<unsigned char*>(p);
}

// Result of opening one chunk in place.
enum class ChunkOutcome { Ok, AuthFailed, Error };

struct ChunkSpan {
    qint64 fileOffset;
    qsizetype length; // nonce + ciphertext + tag
    // Where this chunk's plaintext starts in the result. The ranges do not overlap, which lets
    // workers write side by side.
    qsizetype plainOffset;
    bool last;
};

// Lets no exception out, because it may run on a worker thread: the exception is stored in `error`
// for openChunks to throw again on the calling thread.
ChunkOutcome openChunk(const QByteArray& key, const char* hdr, quint64 index,
                       const ChunkReader& read, qint64 offset, qsizetype length, bool last,
                       char* out, std::exception_ptr& error) {
    try {
        requireKey(key);
        // The pointer has to stay valid until the tag has been set below, and the reader may be
        // called from several threads at once.
        const char* chunk = read(offset, length);
        const qsizetype plainLength = length - kChunkOverhead;
        const Aad ad = aad(hdr, index, last);
        EVP_CIPHER_CTX* ctx = threadContext(false);
        if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, bytes(key.constData()), bytes(chunk)) != 1)
            cipherFailure("decrypt init");
        int n = 0;
        // A null output tells EVP that these bytes are associated data: authenticated, but not
        // decrypted.
        if (EVP_DecryptUpdate(ctx, nullptr, &n, ad.data(), kAadSize) != 1)
            cipherFailure("associated data");
        // The plaintext reaches `out` before the tag is checked, so it must not be used unless the
        // outcome is Ok.
        inSlices(bytes(chunk + kNonceSize), plainLength, bytes(out),
                 [&](unsigned char* o, int* w, const unsigned char* i, int l) {
                     return EVP_DecryptUpdate(ctx, o, w, i, l);
                 });
        auto* tag = const_cast<char*>(chunk + kNonceSize + plainLength);
        if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1)
            cipherFailure("set tag");
        unsigned char tail[16];
        // The tag is compared here. A wrong key, changed bytes, or another header, index or last
        // flag all end as AuthFailed.
        if (EVP_DecryptFinal_ex(ctx, tail, &n) <= 0)
            return ChunkOutcome::AuthFailed;
        return ChunkOutcome::Ok;
    } catch (...) {
        error = std::current_exception();
        return ChunkOutcome::Error;
    }
}

// The plaintext buffer. Large books get transparent huge pages where the system offers them:
// touching a 100 MiB buffer page by page costs about as much as decrypting it.
QByteArray plainBuffer(qsizetype size) {
    QByteArray buffer(size, Qt::Uninitialized);
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr huge = 2 * 1024 * 1024;
    if (size >= qsizetype(4 * huge)) {
        // Offsets from the buffer, not addresses turned back into pointers.
        char* const data = buffer.data();
        const quintptr address = quintptr(data);
        // The start is rounded up and the end down, so only whole 2 MiB pages inside the buffer
        // are advised. A buffer of 8 MiB at address 3 MiB gives 4 to 10 MiB. The call is a hint,
        // so its result is not checked.
        const quintptr begin = (address + huge - 1) & ~(huge - 1);
        const quintptr end = (address + quintptr(size)) & ~(huge - 1);
        if (end > begin)
            madvise(data + (begin - address), end - begin, MADV_HUGEPAGE);
    }
#endif
    return buffer;
}

} // namespace

QByteArray header(quint32 chunkSize) {
    QByteArray h("VLB1", 4);
    h.resize(kHeaderSize);
    // A chunk size of 1048576 is written as the bytes 00 10 00 00.
    qToBigEndian<quint32>(chunkSize, h.data() + 4);
    return h;
}

// Binds a chunk to its place: the index makes swapped chunks fail, and the last flag makes a file
// cut exactly between two chunks fail. Sealing and opening must build these bytes identically.
Aad aad(const char* hdr, quint64 index, bool last) {
    Aad ad{};
    std::copy(hdr, hdr + kHeaderSize, ad.begin());
    qToBigEndian<quint64>(index, ad.data() + kHeaderSize);
    ad[16] = last ? 1 : 0;
    return ad;
}

void sealChunk(const QByteArray& key, const char* hdr, quint64 index, const char* plain,
               qsizetype length, bool last, char* out) {
    const QByteArrayView part(plain, length);
    sealChunkParts(key, hdr, index, std::span<const QByteArrayView>(&part, 1), last, out);
}

// `out` needs room for all the parts plus kChunkOverhead. How the plaintext is split into parts
// does not change the format; they are encrypted as one run.
void sealChunkParts(const QByteArray& key, const char* hdr, quint64 index,
                    std::span<const QByteArrayView> parts, bool last, char* out) {
    requireKey(key);
    // The nonce is written straight to the front of `out` and read from there by the init below.
    // It must be fresh for each chunk, since GCM loses its protection when a nonce repeats under
    // one key.
    if (RAND_bytes(bytes(out), kNonceSize) != 1)
        cipherFailure("random nonce");
    const Aad ad = aad(hdr, index, last);
    EVP_CIPHER_CTX* ctx = threadContext(true);
    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, bytes(key.constData()), bytes(out)) != 1)
        cipherFailure("encrypt init");
    int n = 0;
    if (EVP_EncryptUpdate(ctx, nullptr, &n, ad.data(), kAadSize) != 1)
        cipherFailure("associated data");
    char* at = out + kNonceSize;
    for (const QByteArrayView& part : parts) {
        inSlices(bytes(part.data()), part.size(), bytes(at),
                 [&](unsigned char* o, int* w, const unsigned char* i, int l) {
                     return EVP_EncryptUpdate(ctx, o, w, i, l);
                 });
        at += part.size();
    }
    unsigned char tail[16];
    if (EVP_EncryptFinal_ex(ctx, tail, &n) != 1 || n != 0)
        cipherFailure("encrypt final");
    // After the loop `at` stands just behind the ciphertext, where the tag belongs.
    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, at) != 1)
        cipherFailure("get tag");
}

QByteArray open(const QByteArray& key, const QByteArray& file, const ParallelFor& parallelFor) {
    // The reader hands out pointers into `file` without copying, so the caller's array must stay
    // unchanged until openChunks returns.
    const char* data = file.constData();
    return openChunks(
        key, file.left(kHeaderSize), file.size(),
        [data](qint64 offset, qsizetype) { return data + offset; }, parallelFor);
}

QByteArray openChunks(const QByteArray& key, const QByteArray& head, qint64 fileSize,
                      const ChunkReader& read, const ParallelFor& parallelFor) {
    if (fileSize < kHeaderSize || head.size() < kHeaderSize)
        throw BookIntegrityException(QStringLiteral("berkas terlalu pendek"));
    if (!head.startsWith("VLB1"))
        throw BookIntegrityException(QStringLiteral("bukan berkas VLB1"));
    const char* hdr = head.constData();
    const quint64 chunkSize = qFromBigEndian<quint32>(hdr + 4);
    if (chunkSize == 0)
        throw BookIntegrityException(QStringLiteral("ukuran potongan tidak sah"));

    // Lay the chunks out first; the sizes follow from the header alone.
    std::vector<ChunkSpan> spans;
    // Only noted here and thrown after the chunks were checked, so a chunk that fails verification
    // is reported first.
    bool truncated = false;
    const quint64 full = chunkSize + kChunkOverhead; // 64-bit: the size field may be near 2^32
    qint64 p = kHeaderSize;
    qsizetype plain = 0;
    for (;;) {
        const quint64 remaining = quint64(fileSize - p);
        if (remaining < quint64(kChunkOverhead)) {
            truncated = true;
            break;
        }
        // With chunks of 1048576, a book of 2621440 bytes gives two full spans and a last one with
        // 524288 plain bytes, at plain offsets 0, 1048576 and 2097152. A remainder of exactly one
        // full chunk is the last one; no empty chunk follows.
        const bool last = remaining <= full;
        const qsizetype length = qsizetype(last ? remaining : full);
        spans.push_back({p, length, plain, last});
        plain += length - kChunkOverhead;
        if (last)
            break;
        p += length;
    }

    QByteArray result = plainBuffer(plain);
    // One slot per chunk, sized beforehand, so workers write their results without a lock.
    std::vector<ChunkOutcome> outcomes(spans.size(), ChunkOutcome::Ok);
    std::vector<std::exception_ptr> errors(spans.size());
    char* out = result.data(); // detach once, before any worker writes
    const auto body = [&](qsizetype i) {
        const ChunkSpan& s = spans[size_t(i)];
        outcomes[size_t(i)] = openChunk(key, hdr, quint64(i), read, s.fileOffset, s.length, s.last,
                                        out + s.plainOffset, errors[size_t(i)]);
    };
    if (parallelFor && spans.size() > 1) {
        // Must return only when every call of `body` has finished, because `body` refers to local
        // variables of this function.
        parallelFor(qsizetype(spans.size()), body);
    } else {
        // Stops at the first failure. Later outcomes keep their initial Ok, but the loop below
        // throws before it reaches them.
        for (qsizetype i = 0; i < qsizetype(spans.size()); ++i) {
            body(i);
            if (outcomes[size_t(i)] != ChunkOutcome::Ok)
                break;
        }
    }
    // The first failing chunk decides, as if the chunks had been opened one after another.
    for (size_t i = 0; i < spans.size(); ++i) {
        if (outcomes[i] == ChunkOutcome::AuthFailed)
            throw BookIntegrityException(QStringLiteral("potongan %1 gagal diverifikasi").arg(i));
        if (outcomes[i] == ChunkOutcome::Error)
            std::rethrow_exception(errors[i]);
    }
    if (truncated)
        throw BookIntegrityException(QStringLiteral("berkas terpotong"));
    return result;
}

} // namespace vlb

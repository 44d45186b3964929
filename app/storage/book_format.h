#pragma once

#include "velmora_app.h"

#include <QByteArray>

#include <array>
#include <functional>

// The sealed book file: "VLB1", the plaintext chunk size as u32 big-endian, then chunks of
// nonce (12) || AES-256-GCM ciphertext || tag (16). Each chunk's associated data is the header,
// its index (u64 big-endian) and a last-chunk flag, so chunks cannot be moved, repeated or cut off.
// This part is plain OpenSSL and Qt Core so the fuzzer can build it on its own.
namespace vlb {

inline constexpr quint32 kChunkSize = 1048576;
inline constexpr int kHeaderSize = 8;
inline constexpr int kNonceSize = 12;
inline constexpr int kTagSize = 16;
inline constexpr int kChunkOverhead = kNonceSize + kTagSize;
inline constexpr int kAadSize = 17;
inline constexpr int kKeySize = 32;

using Aad = std::array<unsigned char, kAadSize>;

// Runs body(0) ... body(count - 1), in any order and possibly at once.
using ParallelFor =
    std::function<void(qsizetype count, const std::function<void(qsizetype)>& body)>;

VELMORA_APP_EXPORT QByteArray header(quint32 chunkSize = kChunkSize);
VELMORA_APP_EXPORT Aad aad(const char* header, quint64 index, bool last);

// Seals `length` bytes at `plain` as chunk `index` into `out`, which must hold length + 28 bytes.
// Throws BookCipherError when the key is not 32 bytes or the random source or cipher fails.
VELMORA_APP_EXPORT void sealChunk(const QByteArray& key, const char* header, quint64 index,
                                  const char* plain, qsizetype length, bool last, char* out);

// Opens a whole sealed file. Throws BookIntegrityException when the file is not a complete,
// authentic book, BookCipherError when the cipher cannot run. Never returns part of a book.
VELMORA_APP_EXPORT QByteArray open(const QByteArray& key, const QByteArray& file,
                                   const ParallelFor& parallelFor = {});

} // namespace vlb

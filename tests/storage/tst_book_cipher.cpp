/*
 * Seals made-up books and checks the bytes against an AES-256-GCM reading written here, then opens
 * intact and damaged files and compares the exact failure message. Test data flows from pattern()
 * through cutInto() and seal(); a row's mutation may then change the sealed file before it is
 * opened. Helpers that rebuild or cut files depend on the same layout: an 8-byte header, then
 * chunks of 12 nonce bytes, ciphertext and a 16-byte tag. The last tests drive the sealing stream
 * by hand to pin down when it asks for input and how it ends.
 */
#include "storage/book_cipher.h"
#include "storage/book_format.h"
#include "storage/storage_errors.h"

#include "wait_task.h"

#include <QTest>
#include <QtEndian>

#include <openssl/evp.h>

#include <functional>
#include <memory>

namespace {

constexpr qsizetype MiB = 1048576;

// 32 bytes is the key length AES-256 needs; another fill character gives another valid key.
QByteArray keyOf(char fill) {
    return QByteArray(32, fill);
}

// The i / 7 term keeps chunks distinct. With i * 131 alone the bytes would repeat every 256, so
// all full chunks would be equal and a swap could not show in the plain bytes. Here byte 0 is 0,
// while byte 1048576 is 149796 & 0xff = 36.
QByteArray pattern(qsizetype size) {
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char((i * 131 + i / 7) & 0xff);
    return data;
}

// Cycles through the cuts until the data is used up: 5 bytes with cuts {2} give pieces of 2, 2 and
// 1, as mid() stops at the end. No cuts means one whole piece, and empty data still yields one
// empty piece. The cuts must not all be zero, or the loop never ends. Parameters are taken by
// value so that the suspended coroutine owns them.
PieceStream cutInto(QByteArray data, QList<qsizetype> cuts) {
    qsizetype at = 0;
    for (qsizetype i = 0; at < data.size() || i == 0; ++i) {
        const qsizetype n = cuts.isEmpty() ? data.size() : cuts[i % cuts.size()];
        co_yield data.mid(at, n);
        at += n;
    }
}

QByteArray seal(const QByteArray& key, QByteArray data, QList<qsizetype> cuts = {}) {
    return waitTask(collectPieces(BookCipher(key).seal(cutInto(std::move(data), cuts))));
}

// An independent reading of one chunk, straight from the file layout, to check what seal wrote
// rather than only that open agrees with it.
std::optional<QByteArray> referenceOpenChunk(const QByteArray& key, const QByteArray& file,
                                             qsizetype offset, qsizetype length, quint64 index,
                                             bool last) {
    // The associated data is 17 bytes: the file header, the chunk's index in big-endian order and
    // the last-chunk flag. A chunk therefore verifies only under its own header, at its own place
    // and with its own flag.
    unsigned char ad[17];
    memcpy(ad, file.constData(), 8);
    qToBigEndian<quint64>(index, ad + 8);
    ad[16] = last;
    const auto* c = reinterpret_cast<const unsigned char*>(file.constData() + offset);
    // 28 is the 12-byte nonce before the ciphertext plus the 16-byte tag after it, so length must
    // be at least 28.
    const int plainLength = int(length - 28);
    QByteArray plain(plainLength, Qt::Uninitialized);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    int n = 0;
    // GCM takes a 12-byte nonce by default, so passing the start of the chunk is enough and no
    // length needs setting.
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.constData()), c);
    // A null output buffer marks these bytes as associated data; they must go in before any
    // ciphertext.
    EVP_DecryptUpdate(ctx.get(), nullptr, &n, ad, 17);
    EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &n, c + 12,
                      plainLength);
    // The expected tag has to be set before the final call, which compares it. The cast is there
    // because the control call takes a non-const pointer.
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16,
                        const_cast<unsigned char*>(c + 12 + plainLength));
    unsigned char tail[16];
    // The plain bytes are already in the buffer but unverified until this point, so a mismatch
    // discards them.
    if (EVP_DecryptFinal_ex(ctx.get(), tail, &n) <= 0)
        return std::nullopt;
    return plain;
}

// A file sealed with another chunk size, as another writer might make it.
QByteArray sealWithChunkSize(const QByteArray& key, const QByteArray& data, quint32 chunk) {
    QByteArray file = vlb::header(chunk);
    // A separate copy, since file grows in the loop while every chunk is sealed against the same 8
    // header bytes.
    const QByteArray header = file;
    quint64 index = 0;
    qsizetype at = 0;
    // The body runs at least once, so empty data still gives one chunk marked last and a file of
    // 36 bytes.
    do {
        const qsizetype n = std::min<qsizetype>(chunk, data.size() - at);
        // Using >= marks the chunk that reaches the end, so no empty chunk follows an exact
        // multiple: 5000 bytes in chunks of 1000 give five chunks, the fifth (at 4000) being last.
        const bool last = at + n >= data.size();
        QByteArray sealed(n + 28, Qt::Uninitialized);
        vlb::sealChunk(key, header.constData(), index++, data.constData() + at, n, last,
                       sealed.data());
        file += sealed;
        at += n;
    } while (at < data.size());
    return file;
}

using Mutation = std::function<QByteArray(QByteArray)>;

QByteArray withoutTail(const QByteArray& f, qsizetype n) {
    return f.left(f.size() - n);
}

// Works on its own copy and changes exactly one bit; flipping the same place twice would restore
// the byte.
QByteArray flipBit(QByteArray f, qsizetype at) {
    f[at] = char(f[at] ^ 0x04);
    return f;
}

// The size on disk of a chunk that is full, 1048604 bytes; chunk i starts at 8 + i * fullChunk.
constexpr qsizetype fullChunk = MiB + 28;

} // namespace

// Lets QTest keep a Mutation in a data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Mutation)

class TstBookCipher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // plainPerChunk lists the expected plain size of each chunk and must add up to size. An empty
    // book still has one chunk of 0 bytes, and an exact multiple of 1 MiB has no empty chunk at
    // its end.
    void layout_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QList<qsizetype>>("plainPerChunk");
        QTest::addColumn<QList<qsizetype>>("cuts");
        QTest::newRow("empty book") << qsizetype(0) << QList<qsizetype>{0} << QList<qsizetype>{};
        QTest::newRow("one byte") << qsizetype(1) << QList<qsizetype>{1} << QList<qsizetype>{};
        QTest::newRow("exactly 1 MiB in one piece")
            << MiB << QList<qsizetype>{MiB} << QList<qsizetype>{};
        QTest::newRow("exactly 1 MiB in odd pieces")
            << MiB << QList<qsizetype>{MiB} << QList<qsizetype>{1000, 77777};
        QTest::newRow("1 MiB + 1 in one piece")
            << MiB + 1 << QList<qsizetype>{MiB, 1} << QList<qsizetype>{};
        // The buffer first reaches exactly 1 MiB and then gets one more byte, the point where a
        // chunk must turn out not to be the last.
        QTest::newRow("1 MiB + 1 byte by byte at the cut")
            << MiB + 1 << QList<qsizetype>{MiB, 1} << QList<qsizetype>{MiB - 1, 1, 1};
        QTest::newRow("2 MiB") << 2 * MiB << QList<qsizetype>{MiB, MiB} << QList<qsizetype>{};
        QTest::newRow("2 MiB in 64 KiB pieces")
            << 2 * MiB << QList<qsizetype>{MiB, MiB} << QList<qsizetype>{65536};
        QTest::newRow("2.5 MiB in pieces larger than a chunk")
            << 2 * MiB + MiB / 2 << QList<qsizetype>{MiB, MiB, MiB / 2}
            << QList<qsizetype>{3 * MiB / 2 + 3};
    }

    // Sizes, flags and boundaries follow from the total length only, never from how the input
    // was cut; every chunk reads back with the associated data the format prescribes.
    void layout() {
        QFETCH(qsizetype, size);
        QFETCH(QList<qsizetype>, plainPerChunk);
        QFETCH(QList<qsizetype>, cuts);
        const QByteArray key = keyOf('k');
        const QByteArray plain = pattern(size);
        const QByteArray file = seal(key, plain, cuts);

        // The magic "VLB1" followed by the chunk size in big-endian order, 0x00100000 = 1048576.
        QCOMPARE(file.left(8), QByteArray::fromHex("564c423100100000"));
        qsizetype expected = 8;
        for (qsizetype n : plainPerChunk)
            expected += n + 28;
        QCOMPARE(file.size(), expected);
        if (size == 0)
            QCOMPARE(file.size(), 36);

        qsizetype offset = 8, plainAt = 0;
        for (int i = 0; i < plainPerChunk.size(); ++i) {
            const bool last = i == plainPerChunk.size() - 1;
            const qsizetype length = plainPerChunk[i] + 28;
            // Reading with the wrong flag must fail; otherwise a file cut at a chunk boundary
            // could pass as a whole, shorter book.
            QVERIFY2(!referenceOpenChunk(key, file, offset, length, i, !last),
                     "the last-flag must be part of the authenticated data");
            const auto chunk = referenceOpenChunk(key, file, offset, length, i, last);
            QVERIFY(chunk);
            QCOMPARE(*chunk, plain.mid(plainAt, plainPerChunk[i]));
            offset += length;
            plainAt += plainPerChunk[i];
        }
        QCOMPARE(waitTask(BookCipher(key).open(file)), plain);
    }

    // Repeating a nonce under one key breaks GCM, so equal input must still get new nonces. Both
    // chunks are compared, which also catches a fresh first nonce followed by a fixed one.
    void sealingTwiceGivesFreshNonces() {
        const QByteArray plain = pattern(MiB + 5);
        const QByteArray a = seal(keyOf('k'), plain), b = seal(keyOf('k'), plain);
        QCOMPARE(a.size(), b.size());
        QVERIFY(a.mid(8, 12) != b.mid(8, 12));
        QVERIFY(a.mid(8 + fullChunk, 12) != b.mid(8 + fullChunk, 12));
    }

    // Each row seals a pattern of the given size, and its mutation returns the file to open. A
    // mutation may ignore its input and build another file.
    void openFailures_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<Mutation>("mutate");
        QTest::addColumn<QString>("message"); // empty: opens to the original bytes

        const auto row = [](const char* name, qsizetype size, Mutation m, const char* message) {
            QTest::newRow(name) << size << m << QString::fromUtf8(message);
        };
        // Sealing 0 bytes gives 36, so keep(36) leaves that file whole, while keep(35) on a
        // 10-byte book leaves one byte too few for a nonce and a tag.
        const auto keep = [](qsizetype n) { return [n](QByteArray f) { return f.left(n); }; };

        row(
            "untouched 3 chunks", 2 * MiB + 10, [](QByteArray f) { return f; }, "");
        row("empty file", 0, keep(0), "berkas terlalu pendek");
        row("7 bytes", 0, keep(7), "berkas terlalu pendek");
        row("header alone", 10, keep(8), "berkas terpotong");
        row("header and 27 bytes", 10, keep(35), "berkas terpotong");
        row("header and 28 bytes", 0, keep(36), "");
        row(
            "wrong magic", 10, [](QByteArray f) { return f.replace(0, 4, "VLB2"); },
            "bukan berkas VLB1");
        // Eight bytes are enough for a header but hold no chunk; the message shows that the magic
        // is judged before the missing chunk.
        row(
            "wrong magic in a short file", 0, [](QByteArray) { return QByteArray("PDF1abcd"); },
            "bukan berkas VLB1");
        row(
            "chunk size zero", 10,
            [](QByteArray f) { return f.replace(4, 4, QByteArray(4, '\0')); },
            "ukuran potongan tidak sah");
        // The single short chunk keeps its boundaries under size 1048577, so the failure comes
        // from the header being part of the associated data.
        row(
            "chunk size changed", 10,
            [](QByteArray f) { return f.replace(4, 4, QByteArray::fromHex("00100001")); },
            "potongan 0 gagal diverifikasi");
        // Chunk 1 now ends the file but was sealed as not last, so it fails although its bytes are
        // intact; chunk 0 still verifies.
        row(
            "last chunk removed (3 chunks)", 2 * MiB + 10,
            [](QByteArray f) { return withoutTail(f, 10 + 28); }, "potongan 1 gagal diverifikasi");
        row(
            "last chunk removed (2 full chunks)", 2 * MiB,
            [](QByteArray f) { return withoutTail(f, fullChunk); },
            "potongan 0 gagal diverifikasi");
        row(
            "1 byte of the last chunk kept", 2 * MiB,
            [](QByteArray f) { return withoutTail(f, fullChunk - 1); }, "berkas terpotong");
        // The last chunk takes 528 bytes and 501 are removed, leaving 27, one short of the
        // smallest chunk.
        row(
            "27 bytes of the last chunk kept", MiB + 500,
            [](QByteArray f) { return withoutTail(f, 500 + 28 - 27); }, "berkas terpotong");
        // The last chunk shrinks from 38 to 37 bytes, still a possible length, so the tag check
        // finds the loss rather than the length check.
        row(
            "final byte removed", 2 * MiB + 10, [](QByteArray f) { return withoutTail(f, 1); },
            "potongan 2 gagal diverifikasi");
        row(
            "final byte removed (single chunk)", 100,
            [](QByteArray f) { return withoutTail(f, 1); }, "potongan 0 gagal diverifikasi");
        row(
            "a byte appended", 100, [](QByteArray f) -> QByteArray { return f + 'x'; },
            "potongan 0 gagal diverifikasi");
        row(
            "full chunks swapped", 2 * MiB + 10,
            [](QByteArray f) {
                // Both chunks are copied out before the first replace overwrites chunk 0. Each
                // stays intact, so the index in the associated data is what gives the swap away.
                const QByteArray c0 = f.mid(8, fullChunk), c1 = f.mid(8 + fullChunk, fullChunk);
                return f.replace(8, fullChunk, c1).replace(8 + fullChunk, fullChunk, c0);
            },
            "potongan 0 gagal diverifikasi");
        row(
            "first chunk repeated", 2 * MiB + 10,
            [](QByteArray f) { return f.replace(8 + fullChunk, fullChunk, f.mid(8, fullChunk)); },
            "potongan 1 gagal diverifikasi");
        row(
            "bit flipped in a nonce", 2 * MiB + 10,
            [](QByteArray f) { return flipBit(f, 8 + fullChunk + 3); },
            "potongan 1 gagal diverifikasi");
        row(
            "bit flipped in ciphertext", 2 * MiB + 10,
            [](QByteArray f) { return flipBit(f, 8 + 2 * fullChunk + 12 + 4); },
            "potongan 2 gagal diverifikasi");
        row(
            "bit flipped in a tag", 2 * MiB + 10,
            [](QByteArray f) { return flipBit(f, 8 + fullChunk - 1); },
            "potongan 0 gagal diverifikasi");
        // Chunks 2 and 0 are both damaged, and the lowest index must be reported whichever way the
        // file is opened.
        row(
            "first of two damaged chunks wins", 2 * MiB + 10,
            [](QByteArray f) { return flipBit(flipBit(f, 8 + 2 * fullChunk + 20), 8 + 40); },
            "potongan 0 gagal diverifikasi");
        // The last chunk is left with 18 of its 38 bytes, yet the damage in chunk 0 is reported
        // before the cut.
        row(
            "damaged chunk before a cut", 2 * MiB + 10,
            [](QByteArray f) { return flipBit(withoutTail(f, 20), 8 + 40); },
            "potongan 0 gagal diverifikasi");
        row(
            "another key", MiB + 10,
            [](QByteArray f) {
                return sealWithChunkSize(keyOf('o'), BookCipher(keyOf('k')).openHere(f), 1048576);
            },
            "potongan 0 gagal diverifikasi");
        row(
            "another chunk size", 5000,
            [](QByteArray) { return sealWithChunkSize(keyOf('k'), pattern(5000), 1000); }, "");
        row(
            "another chunk size, last chunk removed", 5000,
            [](QByteArray) {
                return withoutTail(sealWithChunkSize(keyOf('k'), pattern(5000), 1000), 1028);
            },
            "potongan 3 gagal diverifikasi");
        // Adding the 28 bytes of overhead to this size in 32 bits would wrap to 27, so the reader
        // has to compute in a wider type.
        row(
            "largest chunk size field", 10,
            [](QByteArray) { return sealWithChunkSize(keyOf('k'), pattern(10), 0xffffffffu); }, "");
    }

    void openFailures() {
        QFETCH(qsizetype, size);
        QFETCH(Mutation, mutate);
        QFETCH(QString, message);
        const QByteArray plain = pattern(size);
        const QByteArray file = mutate(seal(keyOf('k'), plain));
        // Both the spread and the one-by-one opening must give the same answer.
        for (bool spread : {true, false}) {
            try {
                const QByteArray opened = spread ? waitTask(BookCipher(keyOf('k')).open(file))
                                                 : vlb::open(keyOf('k'), file);
                // Reaching this line in a row that names a message means damage went unnoticed. A
                // row without one fails in the handler if opening throws.
                QVERIFY2(message.isEmpty(), qPrintable("opened, expected: " + message));
                QCOMPARE(opened, plain);
            } catch (const BookIntegrityException& e) {
                QCOMPARE(e.message(), message);
                QCOMPARE(QString::fromUtf8(e.what()), "BookIntegrityException: " + message);
            }
        }
    }

    // A key of the wrong length is a cipher failure, not damage: the copy must not be deleted.
    void wrongKeyLengthIsNotDamage() {
        const QByteArray file = seal(keyOf('k'), pattern(100));
        QVERIFY_THROWS_EXCEPTION(BookCipherError, BookCipher(QByteArray(16, 'k')).openHere(file));
        QVERIFY_THROWS_EXCEPTION(BookCipherError, seal(QByteArray(31, 'k'), pattern(10)));
        // The header checks still come first.
        QVERIFY_THROWS_EXCEPTION(BookIntegrityException, BookCipher(QByteArray()).openHere("VLB"));
    }

    void sealIsLazyAndCancelsItsInput() {
        int requested = 0;
        bool inputDestroyed = false;
        // Its destructor records that the input coroutine's frame was destroyed, even while
        // suspended at a yield.
        struct Flag {
            bool* set;
            ~Flag() { *set = true; }
        };
        // The captures live in this lambda object, not in the coroutine's frame, so it must
        // outlive the stream made from it.
        auto input = [&]() -> PieceStream {
            Flag flag{&inputDestroyed};
            for (int i = 0; i < 100; ++i) {
                ++requested;
                co_yield QByteArray(MiB / 2, 'a');
            }
        };
        QList<qsizetype> pieceSizes, requestedAfter;
        waitTask([&]() -> QCoro::Task<> {
            // The stream belongs to this inner task, so leaving it after three pieces destroys the
            // sealing and, with it, the input.
            PieceStream out = BookCipher(keyOf('k')).seal(input());
            auto it = co_await out.begin();
            for (int i = 0; i < 3; ++i) {
                if (i > 0)
                    co_await ++it;
                pieceSizes << (*it).size();
                requestedAfter << requested;
            }
        }());
        QCOMPARE(pieceSizes, QList<qsizetype>({8, fullChunk, fullChunk}));
        // A chunk is cut only once more than 1 MiB is buffered, before more input is asked for.
        QCOMPARE(requestedAfter, QList<qsizetype>({0, 3, 5}));
        QVERIFY(inputDestroyed);
        QCOMPARE(requested, 5);
    }

    // The 0.5 MiB left after the first chunk must not be sealed when the input fails. Sealed as a
    // last chunk, it would make a broken transfer look like a complete book.
    void inputErrorEndsTheOutput() {
        auto failing = []() -> PieceStream {
            co_yield QByteArray(MiB + MiB / 2, 'a');
            throw std::runtime_error("connection dropped");
        };
        QStringList seen;
        QString error;
        waitTask([&]() -> QCoro::Task<> {
            PieceStream out = BookCipher(keyOf('k')).seal(failing());
            try {
                auto it = co_await out.begin();
                // The input's exception comes out of the increment that asks for more, after the
                // header and the full chunk were delivered.
                for (; it != out.end(); co_await ++it)
                    seen << QString::number((*it).size());
            } catch (const std::runtime_error& e) {
                error = QString::fromUtf8(e.what());
            }
        }());
        QCOMPARE(seen, QStringList({"8", QString::number(fullChunk)}));
        QCOMPARE(error, "connection dropped");
    }
};

QTEST_GUILESS_MAIN(TstBookCipher)
#include "tst_book_cipher.moc"

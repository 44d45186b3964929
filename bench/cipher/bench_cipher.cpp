// Seals 256 MiB from memory into the store and opens it back, then opens a 100 MiB book from the
// store into memory; prints MiB/s and the ratio against `openssl speed -evp aes-256-gcm` measured
// in the same run, and the memory the sealing added on top of the book itself.
#include "storage/book_cipher.h"
#include "storage/encrypted_book_store.h"
#include "storage/piece_stream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 MiB = 1048576;

class FixedKey : public BookKeyProvider {
public:
    QCoro::Task<QByteArray> obtainKey() override { co_return QByteArray(32, '\x42'); }
};

// openssl speed reports thousands of bytes per second.
double opensslMiBps() {
    QProcess openssl;
    openssl.start("openssl",
                  {"speed", "-evp", "aes-256-gcm", "-bytes", "1048576", "-seconds", "3"});
    openssl.waitForFinished(60000);
    const QString out = QString::fromLatin1(openssl.readAllStandardOutput());
    const auto match =
        QRegularExpression(R"(AES-256-GCM\s+([0-9.]+)k)", QRegularExpression::CaseInsensitiveOption)
            .match(out);
    return match.hasMatch() ? match.captured(1).toDouble() * 1000.0 / MiB : 0.0;
}

qint64 statusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

void resetPeak() {
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

template <typename T> T run(QCoro::Task<T>&& task) {
    std::optional<T> value;
    auto body = [](QCoro::Task<T> t, std::optional<T>& v) -> QCoro::Task<> { v = co_await t; };
    QCoro::waitFor(body(std::move(task), value));
    return std::move(*value);
}

void run(QCoro::Task<>&& task) {
    QCoro::waitFor(std::move(task));
}

QByteArray book(qint64 size) {
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; i += 4096)
        data[i] = char(i >> 12);
    return data;
}

template <typename Work> QList<double> timesOf(int runs, Work work) {
    QList<double> seconds;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        seconds << timer.nsecsElapsed() / 1e9;
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds;
}

void report(const char* what, double mib, const QList<double>& seconds, double reference) {
    const double best = mib / seconds.first(), median = mib / seconds[seconds.size() / 2];
    std::printf("%s: best %.0f MiB/s (ratio %.2f), median %.0f MiB/s (ratio %.2f)\n", what, best,
                best / reference, median, median / reference);
}

} // namespace

// Usage: bench_cipher [directory for the store files; default: the system temporary directory]
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QTemporaryDir dir(base + "/velmora-bench-XXXXXX");
    const QString path = dir.path();
    EncryptedBookStore store(std::make_shared<FixedKey>(),
                             [path]() -> QCoro::Task<QString> { co_return path; });
    std::printf("store directory: %s\n", qPrintable(path));

    const double reference = opensslMiBps();
    std::printf("openssl speed -evp aes-256-gcm -bytes 1048576: %.0f MiB/s\n", reference);

    const QByteArray plain = book(256 * MiB);
    // What the disk takes at best: the same amount written in chunk-sized pieces, no cipher, and
    // synced before it counts as written, as the store syncs a copy before naming it.
    const QList<double> disk = timesOf(3, [&] {
        QFile out(path + "/raw");
        out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        for (qint64 at = 0; at < plain.size(); at += MiB)
            out.write(plain.constData() + at, MiB);
        ::fsync(out.handle());
    });
    report("plain write of 256 MiB, synced (disk limit, no cipher)", 256, disk, reference);
    QFile::remove(path + "/raw");

    // The sealing pipeline alone: every sealed piece is taken and dropped, nothing is written.
    const QList<double> pipeline = timesOf(3, [&] {
        auto drain = [](PieceStream sealed) -> QCoro::Task<qint64> {
            qint64 total = 0;
            auto it = co_await sealed.begin();
            for (; it != sealed.end(); co_await ++it)
                total += (*it).size();
            co_return total;
        };
        run(drain(BookCipher(QByteArray(32, '\x42')).seal(piecesOf(plain, 64 * 1024))));
    });
    report("seal 256 MiB memory -> (dropped), the cipher pipeline alone", 256, pipeline, reference);

    const qint64 rssBefore = statusKiB("VmRSS:");
    resetPeak();
    const QList<double> seal =
        timesOf(3, [&] { run(store.save(BookId::from("big"), piecesOf(plain, 64 * 1024))); });
    const qint64 peakAdded = statusKiB("VmHWM:") - rssBefore;
    report("seal 256 MiB memory -> file", 256, seal, reference);
    std::printf("  sealing added at most %.1f MiB of memory (pieces of 64 KiB)\n",
                peakAdded / 1024.0);

    bool same = true;
    const QList<double> open =
        timesOf(3, [&] { same = same && run(store.read(BookId::from("big"))) == plain; });
    report("open 256 MiB file -> memory", 256, open, reference);
    if (!same) {
        std::printf("opened book differs\n");
        return 1;
    }

    run(store.save(BookId::from("hundred"), piecesOf(book(100 * MiB), MiB)));
    const QList<double> hundred = timesOf(7, [&] { run(store.read(BookId::from("hundred"))); });
    std::printf("open a 100 MiB book from the store into memory: median %.1f ms, best %.1f ms "
                "(target < 150 ms)\n",
                hundred[hundred.size() / 2] * 1000, hundred.first() * 1000);
    std::printf("openssl speed again: %.0f MiB/s\n", opensslMiBps());

    // Sealing is judged by the cipher pipeline and, to a file, against what this disk takes when
    // synced: a disk slower than half the cipher cannot be the cipher's fault.
    const auto rate = [](const QList<double>& seconds) { return 256 / seconds.first(); };
    const double sealTarget = 0.5 * reference;
    const bool sealMet =
        rate(pipeline) >= sealTarget && rate(seal) >= std::min(sealTarget, 0.9 * rate(disk));
    const bool openMet = rate(open) >= 0.5 * reference;
    const bool memoryMet = peakAdded / 1024.0 <= 16;
    const bool hundredMet = hundred[hundred.size() / 2] * 1000 < 150;
    std::printf("seal: pipeline %.0f, to a file %.0f MiB/s (targets >= %.0f, and to a file >= the "
                "smaller of that and 0.9 x the synced disk's %.0f): %s\n",
                rate(pipeline), rate(seal), sealTarget, rate(disk), sealMet ? "met" : "MISSED");
    std::printf("open: %.0f MiB/s (target >= %.0f): %s\n", rate(open), 0.5 * reference,
                openMet ? "met" : "MISSED");
    std::printf("sealing memory: %.1f MiB (target <= 16 MiB): %s\n", peakAdded / 1024.0,
                memoryMet ? "met" : "MISSED");
    const bool met = sealMet && openMet && memoryMet && hundredMet;
    std::printf("%s\n", met ? "targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}

// What one keystroke or one range change costs on a history of 2,000 entries: the filter over the
// whole list, the cards of the entries that pass and the reset of the shown list. The median of
// many passes must stay under one frame (16 ms). Usage: bench_history_filter [passes]

#include "bench_stats.h"

#include "presentation/transaksi_digital/controller/riwayat_digital.h"
#include "presentation/transaksi_fisik/controller/riwayat_fisik.h"
#include "shared/model/record_list_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace velmora;

using bench::medianMs;

namespace {

constexpr int kEntries = 2000;
constexpr double kTargetMs = 16.0;

// Twelve words, the same number title() takes its remainders by; a list of another length has to
// change both places.
const char* const kWords[] = {"Laskar", "Pelangi", "Bumi",   "Hujan",    "Senja", "Cahaya",
                              "Negeri", "Lima",    "Menara", "Ronggeng", "Dukuh", "Paruk"};

// The first word changes with each entry and the second with every twelfth, so a pair comes back
// after 144 entries; the index at the end keeps each title distinct. Entry 14 gives "Bumi Pelangi
// 14".
QString title(int i) {
    return QStringLiteral("%1 %2 %3").arg(kWords[i % 12], kWords[(i / 12) % 12]).arg(i);
}

// Days wrap after 700, so the dates run from 2023-01-01 to 2024-11-30 and the 2,000 entries go
// over that span almost three times, at 09:30 local time.
wire::WireDateTime dayOf(int i) {
    return wire::WireDateTime::fromQDateTime(
        QDateTime(QDate(2023, 1, 1).addDays(i % 700), QTime(9, 30), Qt::LocalTime));
}

QList<ModelPinjam> borrowings() {
    QList<ModelPinjam> list;
    for (int i = 0; i < kEntries; ++i) {
        ModelPinjam p;
        p.tanggalPinjam = dayOf(i);
        p.tanggalKembali = dayOf(i + 7);
        model_pinjam::Buku buku;
        buku.judul = title(i);
        buku.penulis = QStringLiteral("Penulis %1").arg(i % 97);
        buku.assetSampulId = QStringLiteral("sampul-%1").arg(i);
        BukuPerpust copy;
        copy.buku = buku;
        p.bukuPerpust = copy;
        list.append(p);
    }
    return list;
}

QList<TransaksiFisikItem> loans() {
    QList<TransaksiFisikItem> list;
    for (int i = 0; i < kEntries; ++i) {
        TransaksiFisikItem item;
        // Every third entry, starting with 0, is DIKEMBALIKAN: 667 of the 2,000, against 1,333
        // DIPINJAM.
        item.status = i % 3 ? QStringLiteral("DIPINJAM") : QStringLiteral("DIKEMBALIKAN");
        item.tanggalPinjam = dayOf(i);
        item.tanggalKembali = dayOf(i + 14);
        BukuFisikItem buku;
        buku.judul = title(i);
        buku.penulis = QStringLiteral("Penulis %1").arg(i % 97);
        AssetRef cover;
        cover.id = QStringLiteral("sampul-%1").arg(i);
        buku.assetSampul = cover;
        item.bukuFisik = buku;
        list.append(item);
    }
    return list;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and the max lifts that, or a negative count, to one
    // pass.
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 101;
    // Read once, so every pass filters against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    // Both lists are built before any measurement, which keeps the cost of making them out of the
    // medians.
    const QList<ModelPinjam> pinjam = borrowings();
    const QList<TransaksiFisikItem> fisik = loans();
    // One model serves all four measurements, so a reset also replaces whatever the pass before
    // left in it.
    RecordListModel<RiwayatKartu> shown;
    // Keystrokes of a search as typed, then nothing typed (every entry passes).
    const QStringList queries{"", "l", "la", "las", "lask", "laskar", "laskar p", "penulis 4", ""};

    const double allShown = medianMs(passes, [&](int) {
        shown.setRecords(riwayat::saringPinjam(pinjam, {}, riwayat::Rentang({}, {}), now));
    });
    const double typing = medianMs(passes, [&](int i) {
        shown.setRecords(riwayat::saringPinjam(pinjam, queries[i % queries.size()],
                                               riwayat::Rentang({}, {}), now));
    });
    // Borrowing days 59 to 424 of the 700 fall within this range, ends included: 366 days, which
    // 1,098 of the entries have as tanggalPinjam.
    const double ranged = medianMs(passes, [&](int) {
        shown.setRecords(
            riwayat::saringPinjam(pinjam, QStringLiteral("a"),
                                  riwayat::Rentang(QDate(2023, 3, 1), QDate(2024, 2, 29)), now));
    });
    // Nine queries against two status values: as nine is odd, 18 consecutive passes put each
    // position in the query list with both.
    const double physical = medianMs(passes, [&](int i) {
        shown.setRecords(riwayat::saringFisik(fisik, queries[i % queries.size()],
                                              i % 2 ? QStringLiteral("DIPINJAM") : QString(),
                                              riwayat::Rentang({}, {}), now));
    });

    std::printf("history of %d entries, median of %d passes (filter + cards + list reset)\n",
                kEntries, passes);
    // The slowest of the four medians decides the exit code, so one slow case fails the whole run.
    const double worst = std::max({allShown, typing, ranged, physical});
    std::printf("digital, no filter (all shown): %7.2f ms  (target < %.0f ms)\n", allShown,
                kTargetMs);
    std::printf("digital, search keystrokes:     %7.2f ms  (target < %.0f ms)\n", typing,
                kTargetMs);
    std::printf("digital, search + date range:   %7.2f ms  (target < %.0f ms)\n", ranged,
                kTargetMs);
    std::printf("physical, search + status:      %7.2f ms  (target < %.0f ms)\n", physical,
                kTargetMs);
    // Compared unrounded and strictly: 15.996 prints as 16.00 and still meets the target, while
    // exactly 16 misses it.
    if (worst < kTargetMs) {
        std::printf("targets met\n");
        return 0;
    }
    std::printf("TARGETS MISSED\n");
    return 1;
}

// The statistics screen's presentation rules: durations, category slices and the daily bars.

#include "presentation/statistik/controller/statistik_rules.h"

#include <QTest>

using namespace velmora;

namespace {

// Category Ki has the count i, so each merged total below can be traced to the exact categories
// that went into it.
QList<KategoriStat> categories(int n) {
    QList<KategoriStat> list;
    for (int i = 0; i < n; ++i)
        list.append({QStringLiteral("K%1").arg(i + 1), qint64(i + 1)});
    return list;
}

} // namespace

class TstStatistikRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void duration_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // The suffixes are d for seconds, m for minutes and j for hours. Only the shortest
        // durations show seconds.
        QTest::newRow("0 s") << qint64(0) << "0d";
        QTest::newRow("45 s") << qint64(45) << "45d";
        QTest::newRow("59 s") << qint64(59) << "59d";
        QTest::newRow("60 s") << qint64(60) << "1m";
        // 125 seconds are 2 minutes and 5 seconds; the rest is dropped, not rounded or shown.
        QTest::newRow("125 s") << qint64(125) << "2m";
        QTest::newRow("3599 s") << qint64(3599) << "59m";
        // From one hour on, the minutes are always written, even when they are zero.
        QTest::newRow("3600 s") << qint64(3600) << "1j 0m";
        // 3725 is 3600 + 120 + 5, so one hour and two minutes remain once the seconds are cut.
        QTest::newRow("3725 s") << qint64(3725) << "1j 2m";
        QTest::newRow("7260 s") << qint64(7260) << "2j 1m";
    }
    void duration() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(statistik::fmtDuration(seconds), text);
    }

    // Eight is the largest number that needs no merging: the last slice keeps its own name and its
    // own palette colour.
    void eightCategoriesKeepTheirPalette() {
        const QList<IrisanKategori> slices = statistik::irisan(categories(8));
        QCOMPARE(slices.size(), 8);
        QCOMPARE(slices.first().warna, std::optional(QStringLiteral("#1F7A63")));
        QCOMPARE(slices.last().kategori, std::optional(QStringLiteral("K8")));
        QCOMPARE(slices.last().warna, std::optional(QStringLiteral("#FDD835")));
    }

    void nineOrMoreMergeIntoLainnya_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("rest");
        // One category too many already merges two. The first seven stay and K8 and K9 become one
        // slice of 17, so the result is eight slices again.
        QTest::newRow("9") << 9 << qint64(8 + 9);
        // K8 to K12 are added up to 50, while the number of slices stays at eight.
        QTest::newRow("12") << 12 << qint64(8 + 9 + 10 + 11 + 12);
    }
    void nineOrMoreMergeIntoLainnya() {
        QFETCH(int, count);
        QFETCH(qint64, rest);
        const QList<IrisanKategori> slices = statistik::irisan(categories(count));
        QCOMPARE(slices.size(), 8);
        QCOMPARE(slices[6].kategori, std::optional(QStringLiteral("K7")));
        QCOMPARE(slices[6].warna, std::optional(QStringLiteral("#26A69A")));
        QCOMPARE(slices.last().kategori, std::optional(QStringLiteral("Lainnya")));
        QCOMPARE(slices.last().jumlah, std::optional(rest));
        // The merged slice has a grey of its own, not the eighth palette colour that K8 gets when
        // nothing is merged.
        QCOMPARE(slices.last().warna, std::optional(QStringLiteral("#9E9E9E")));
    }

    void bars_data() {
        QTest::addColumn<QList<qint64>>("seconds");
        QTest::addColumn<QList<double>>("minutes");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<double>("top");
        // Days 2 and 3 both reach 30 minutes, and only the first of them is highlighted. A peak of
        // exactly 30 still fits under a top of 30.
        QTest::newRow("week with two equal peaks")
            << QList<qint64>{0, 600, 1800, 1800, 0, 0, 0} << QList<double>{0, 10, 30, 30, 0, 0, 0}
            << 2 << 30.0;
        // With no reading at all the first bar is still highlighted, and the top stays at 30 so
        // the axis never shrinks to zero.
        QTest::newRow("all zero") << QList<qint64>{0, 0, 0} << QList<double>{0, 0, 0} << 0 << 30.0;
        // 11400 seconds are 190 minutes, just over three hours, and the axis then goes up to 360.
        QTest::newRow("over three hours")
            << QList<qint64>{11400, 60} << QList<double>{190, 1} << 0 << 360.0;
    }
    void bars() {
        QFETCH(QList<qint64>, seconds);
        QFETCH(QList<double>, minutes);
        QFETCH(int, highlighted);
        QFETCH(double, top);
        QList<DurasiHarian> days;
        // The date text puts a fixed 0 before the number, so a row can hold nine days at most.
        for (int i = 0; i < seconds.size(); ++i)
            days.append({QStringLiteral("2025-03-0%1").arg(i + 1), seconds[i]});
        const QList<BatangDurasi> bars = statistik::batang(days);
        QCOMPARE(bars.size(), minutes.size());
        for (int i = 0; i < bars.size(); ++i) {
            // No row expects -1, so a bar without minutes fails instead of passing as zero.
            QCOMPARE(bars[i].menit.value_or(-1), minutes[i]);
            QCOMPARE(bars[i].sorot.value_or(false), i == highlighted);
            // The label is the part after the last dash: "2025-03-01" gives "01".
            QCOMPARE(bars[i].label, std::optional(QStringLiteral("0%1").arg(i + 1)));
        }
        QCOMPARE(statistik::batasAtas(bars), top);
    }

    void dayLabelWithoutDashIsWhole() {
        const QList<BatangDurasi> bars = statistik::batang({{QStringLiteral("Senin"), 60}});
        QCOMPARE(bars.first().label, std::optional(QStringLiteral("Senin")));
    }
};

QTEST_MAIN(TstStatistikRules)
#include "tst_statistik_rules.moc"

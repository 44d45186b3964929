// The history screens' rules: badges from the end of access (whole 24-hour periods), the date
// range with its local-day bounds, the search, and the filters of each list.

#include "presentation/transaksi_digital/controller/riwayat_digital.h"
#include "presentation/transaksi_fisik/controller/riwayat_fisik.h"
#include "shared/riwayat/riwayat_rules.h"
#include "shared/riwayat/riwayat_tab.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace velmora;
using namespace velmora::riwayat;

namespace {

// Every badge, card and filter call below takes this instant as its "now", so no expected value
// depends on the clock. Rows add or subtract seconds or days from it.
const QDateTime kNow(QDate(2025, 3, 10), QTime(12, 0), Qt::LocalTime);

std::optional<wire::WireDateTime> at(const QDateTime& t) {
    return wire::WireDateTime::fromQDateTime(t);
}

// Goes through text that carries no zone offset, so the parser has to read it as local time for
// the range rows to hold. The milliseconds are always written as .000.
std::optional<wire::WireDateTime> local(int y, int m, int d, int h, int min, int s) {
    return wire::WireDateTime::parse(QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime)
                                         .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
}

// Fills only what the search looks at. The book sits two levels down, loan to library copy to
// book, and a loan without that chain gets a card titled "-".
ModelPinjam pinjam(const QString& judul, const QString& penulis,
                   std::optional<wire::WireDateTime> tanggal) {
    ModelPinjam p;
    p.tanggalPinjam = tanggal;
    model_pinjam::Buku buku;
    buku.judul = judul;
    buku.penulis = penulis;
    BukuPerpust copy;
    copy.buku = buku;
    p.bukuPerpust = copy;
    return p;
}

// A std::nullopt status stands for a loan that has none. The due time stays absent unless the
// caller sets it afterwards.
TransaksiFisikItem loan(const QString& judul, std::optional<QString> status) {
    TransaksiFisikItem item;
    item.status = std::move(status);
    BukuFisikItem buku;
    buku.judul = judul;
    item.bukuFisik = buku;
    return item;
}

// Keeps the cards' order and turns a missing title into an empty string instead of dropping it, so
// a card too many still shows up as a difference in the compared lists.
QStringList titles(const QList<RiwayatKartu>& cards) {
    QStringList out;
    for (const RiwayatKartu& c : cards)
        out.append(c.judul.value_or(QString()));
    return out;
}

} // namespace

// Qt Test runs a private slot once for each row of the slot with the same name plus _data. The two
// names have to stay in step, or QFETCH finds no columns.
class TstRiwayatRules : public QObject {
    Q_OBJECT

private slots:
    void digitalBadge_data() {
        QTest::addColumn<qint64>("secondsToEnd"); // INT64_MIN: no end
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("warna");
        const qint64 day = 86400;
        // 342000 seconds hold three whole 24-hour periods, as the remaining 23 hours do not count.
        // Three is still inside the warning window.
        QTest::newRow("3 d 23 h ahead") << 3 * day + 23 * 3600 << "Jatuh Tempo"
                                        << "warning";
        // 345660 seconds hold four whole periods, and from four on the access reads as active.
        QTest::newRow("4 d 1 min ahead") << 4 * day + 60 << "Aktif"
                                         << "primary";
        QTest::newRow("exactly 4 d ahead") << 4 * day << "Aktif"
                                           << "primary";
        // A whole-day count cut towards zero would give 0 here, the same as for the next row. The
        // end therefore has to be compared with now as an instant, not only in days.
        QTest::newRow("1 s past") << qint64(-1) << "Berakhir"
                                  << "textSecondary";
        // An end equal to now is not past yet: it still warns, and one second later it has
        // expired.
        QTest::newRow("just now") << qint64(0) << "Jatuh Tempo"
                                  << "warning";
        QTest::newRow("no end") << std::numeric_limits<qint64>::min() << "Aktif"
                                << "primary";
    }
    void digitalBadge() {
        QFETCH(qint64, secondsToEnd);
        QFETCH(QString, teks);
        QFETCH(QString, warna);
        // The marker has to be caught before addSecs, because adding that many seconds would leave
        // the range a date-time can hold.
        const auto end = secondsToEnd == std::numeric_limits<qint64>::min()
                             ? std::nullopt
                             : at(kNow.addSecs(secondsToEnd));
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        // Text and colour are compared together.
        QCOMPARE(lencanaDigital(end, kNow), (Lencana{teks, warna}));
    }

    void physicalBadge_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("secondsToDue"); // INT64_MIN: no due time
        QTest::addColumn<QString>("teks");
        QTest::addColumn<bool>("late");
        const qint64 day = 86400;
        const qint64 none = std::numeric_limits<qint64>::min();
        QTest::newRow("on loan, due yesterday") << "DIPINJAM" << -day << "Terlambat" << true;
        // Ten hours is less than one whole period, so a day count cut towards zero would be 0. The
        // loan is late all the same, as lateness follows the instant.
        QTest::newRow("on loan, due 10 h ago")
            << "DIPINJAM" << qint64(-36000) << "Terlambat" << true;
        QTest::newRow("on loan, due in 2 d") << "DIPINJAM" << 2 * day << "Jatuh Tempo" << false;
        QTest::newRow("on loan, due in 3 d 23 h")
            << "DIPINJAM" << 3 * day + 23 * 3600 << "Jatuh Tempo" << false;
        // Five whole days ahead is outside the warning window, so the plain on-loan text shows,
        // just as it does when there is no due time at all.
        QTest::newRow("on loan, due in 5 d") << "DIPINJAM" << 5 * day << "Dipinjam" << false;
        QTest::newRow("on loan, no due time") << "DIPINJAM" << none << "Dipinjam" << false;
        // Only a loan still out can be late. Once the status is something else, a due time in the
        // past changes neither the text nor the flag.
        QTest::newRow("returned, past due") << "DIKEMBALIKAN" << -day << "Dikembalikan" << false;
        // A status the rules do not know falls into the same branch as a returned one, as does a
        // missing status in the next row.
        QTest::newRow("unknown status") << "HILANG" << -day << "Dikembalikan" << false;
        // QString() is null, which the test turns into an absent status. An empty literal would be
        // a status that is present but blank.
        QTest::newRow("no status") << QString() << day << "Dikembalikan" << false;
    }
    void physicalBadge() {
        QFETCH(QString, status);
        QFETCH(qint64, secondsToDue);
        QFETCH(QString, teks);
        QFETCH(bool, late);
        TransaksiFisikItem item =
            loan(QStringLiteral("Buku"), status.isNull() ? std::nullopt : std::optional(status));
        if (secondsToDue != std::numeric_limits<qint64>::min())
            item.tanggalKembali = at(kNow.addSecs(secondsToDue));
        const RiwayatKartu card = kartuFisik(item, kNow);
        QCOMPARE(card.lencana.value_or(QString()), teks);
        // A card with no flag counts as not late, so this holds whether the rule leaves the flag
        // out or sets it to false.
        QCOMPARE(card.kembaliTerlambat.value_or(false), late);
        // The card carries a return time exactly when the item has one, whatever the status, so
        // returned loans keep theirs.
        QCOMPARE(card.kembali.has_value(), item.tanggalKembali.has_value());
    }

    // The boundary days of a 1-3 March range, in local time.
    void rangeBounds_data() {
        QTest::addColumn<std::optional<wire::WireDateTime>>("waktu");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1 March 00:00:00.000") << local(2025, 3, 1, 0, 0, 0) << true;
        QTest::newRow("28 Feb 23:59:59") << local(2025, 2, 28, 23, 59, 59) << false;
        QTest::newRow("3 March 23:59:58") << local(2025, 3, 3, 23, 59, 58) << true;
        QTest::newRow("3 March 23:59:59") << local(2025, 3, 3, 23, 59, 59) << true;
        // The upper bound is 23:59:59.000 inclusive, not the start of the next day. Half a second
        // later is already outside, though it is still 3 March.
        QTest::newRow("3 March 23:59:59.500")
            << wire::WireDateTime::parse(QStringLiteral("2025-03-03T23:59:59.500")) << false;
        QTest::newRow("4 March 00:00") << local(2025, 3, 4, 0, 0, 0) << false;
        // An entry without a time passes even when both bounds are set, so a date range never
        // hides it.
        QTest::newRow("no time") << std::optional<wire::WireDateTime>() << true;
    }
    void rangeBounds() {
        QFETCH(std::optional<wire::WireDateTime>, waktu);
        QFETCH(bool, shown);
        QCOMPARE(Rentang(QDate(2025, 3, 1), QDate(2025, 3, 3)).lolos(waktu), shown);
    }

    void searchIsCaseBlindAndUntrimmed_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        // An empty query keeps every entry, including the loan without a book, whose title reads
        // "-".
        QTest::newRow("empty") << "" << QStringList{"Laskar Pelangi", "Bumi", "-"};
        QTest::newRow("title, other case") << "LASKAR" << QStringList{"Laskar Pelangi"};
        QTest::newRow("author") << "tere" << QStringList{"Bumi"};
        // The blank is part of the text looked for and matches the one between the two words of
        // the title.
        QTest::newRow("leading space") << " pelangi" << QStringList{"Laskar Pelangi"};
        // This row shows that the query is not trimmed: "bumi" alone would match the title "Bumi",
        // but nothing there has a blank before it.
        QTest::newRow("leading space, no match") << " bumi" << QStringList{};
    }
    void searchIsCaseBlindAndUntrimmed() {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        ModelPinjam noBook;
        const QList<ModelPinjam> list{pinjam("Laskar Pelangi", "Andrea Hirata", std::nullopt),
                                      pinjam("Bumi", "Tere Liye", std::nullopt), noBook};
        // A range built from two null dates has no bounds, so only the query decides here.
        QCOMPARE(titles(saringPinjam(list, query, Rentang({}, {}), kNow)), shown);
    }

    // The rentals here have no book, so the title falls back to "-" and there is no cover address.
    void rentalCardShowsPriceOnlyWhenSet() {
        ModelSewa priced;
        priced.hargaSewa = 1500;
        const RiwayatKartu withPrice = kartuSewa(priced, kNow);
        QCOMPARE(withPrice.harga, std::optional(QStringLiteral("Rp 1.500")));
        QCOMPARE(withPrice.judul, std::optional(QStringLiteral("-")));
        QVERIFY(!withPrice.sampulUrl);
        // An absent price leaves the field empty, so the card can tell "no price" from a price of
        // zero.
        QVERIFY(!kartuSewa(ModelSewa(), kNow).harga);
    }

    void statusFilterIsExact_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("shown");
        // The empty status means no filter. It is the only row that lets through D, the loan with
        // no status.
        QTest::newRow("Semua") << "" << QStringList{"A", "B", "C", "D"};
        QTest::newRow("Dipinjam") << "DIPINJAM" << QStringList{"A", "B"};
        // D is left out although a loan without status gets the "Dikembalikan" badge: the filter
        // compares the stored status, not the text on the card.
        QTest::newRow("Dikembalikan") << "DIKEMBALIKAN" << QStringList{"C"};
    }
    void statusFilterIsExact() {
        QFETCH(QString, status);
        QFETCH(QStringList, shown);
        // A is a day overdue and its badge would read "Terlambat", yet it has to stay in the
        // "Dipinjam" list because its status is unchanged.
        TransaksiFisikItem overdue = loan("A", QStringLiteral("DIPINJAM"));
        overdue.tanggalKembali = at(kNow.addDays(-1));
        const QList<TransaksiFisikItem> list{overdue, loan("B", QStringLiteral("DIPINJAM")),
                                             loan("C", QStringLiteral("DIKEMBALIKAN")),
                                             loan("D", std::nullopt)};
        QCOMPARE(titles(saringFisik(list, {}, status, Rentang({}, {}), kNow)), shown);
    }

    void pillClearEmptiesSearchAndRangeButSearchClearKeepsRange() {
        RiwayatTab tab;
        tab.setQuery(QStringLiteral("bumi"));
        // The days are given in reverse. The label checked next shows the earlier one first, so
        // the tab puts the two in order.
        tab.pilihRentang(QStringLiteral("2025-03-03"), QStringLiteral("2025-03-01"));
        QCOMPARE(tab.rangeLabel(), QStringLiteral("01/03/2025 – 03/03/2025"));
        tab.clearSearch();
        QCOMPARE(tab.query(), QString());
        QVERIFY(tab.hasStart());
        tab.setQuery(QStringLiteral("bumi"));
        // The spy starts after clearSearch, so the count of one below belongs to clearFilters
        // alone.
        QSignalSpy cleared(&tab, &RiwayatTab::filtersCleared);
        tab.clearFilters();
        QCOMPARE(tab.query(), QString());
        QVERIFY(!tab.hasStart());
        // With no range set, the label goes back to this placeholder word.
        QCOMPARE(tab.rangeLabel(), QStringLiteral("Tanggal"));
        QCOMPARE(cleared.size(), 1);
        // A day that cannot be read leaves the range alone.
        tab.pilihRentang(QStringLiteral("2025-03-01"), QStringLiteral("kemarin"));
        // The first day was readable, but it must not be stored on its own: both have to parse
        // before either one takes effect.
        QVERIFY(!tab.hasStart());
    }
};

// The test class is declared in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TstRiwayatRules)
#include "tst_riwayat_rules.moc"

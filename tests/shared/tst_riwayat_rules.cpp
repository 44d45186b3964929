// The history screens' rules: badges from the end of access (whole 24-hour periods), the date
// range with its local-day bounds, the search, and the filters of each list.

#include "presentation/transaksi_digital/controller/riwayat_digital.h"
#include "presentation/transaksi_fisik/controller/riwayat_fisik.h"
#include "shared/riwayat/riwayat_rules.h"
#include "shared/riwayat/riwayat_tab.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

#include <ctime>

using namespace velmora;
using namespace velmora::riwayat;

namespace {

// A fixed noon, so results do not depend on when the tests run. Tests that switch the time zone
// build their own "now" after the switch instead of using this one.
const QDateTime kNow(QDate(2025, 3, 10), QTime(12, 0), Qt::LocalTime);

// Wraps an exact moment, for tests that think in seconds before or after now.
std::optional<wire::WireDateTime> at(const QDateTime& t) {
    return wire::WireDateTime::fromQDateTime(t);
}

// Goes through text without a zone suffix, so the parsed value is a local wall-clock time. The
// milliseconds are written as .000, which lets the range test hit its bounds exactly.
std::optional<wire::WireDateTime> local(int y, int m, int d, int h, int min, int s) {
    return wire::WireDateTime::parse(QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime)
                                         .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
}

// Title and author sit two levels down, in the book inside the library copy. Both levels must be
// filled for the search to find them.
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

// Leaves the due time unset, so a test that needs one adds it itself. A missing status stays
// missing and is not turned into an empty text.
TransaksiFisikItem loan(const QString& judul, std::optional<QString> status) {
    TransaksiFisikItem item;
    item.status = std::move(status);
    BukuFisikItem buku;
    buku.judul = judul;
    item.bukuFisik = buku;
    return item;
}

// Runs a test under another time zone and puts the old one back.
class TimeZoneScope {
public:
    // The old value is saved in the initialiser list, before the body overwrites it. The variable
    // belongs to the whole process, so local times must be built while the scope is alive to be
    // read in the new zone.
    explicit TimeZoneScope(const char* tz)
        : m_old(qgetenv("TZ")), m_wasSet(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", tz);
        // Changing the variable alone is not enough: tzset() makes the C library read it again.
        // The destructor needs the same call for the same reason.
        tzset();
    }
    ~TimeZoneScope() {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // did not exist is removed and not written back as empty text.
        if (m_wasSet)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_wasSet;
};

// Central Europe as a POSIX rule (no zone files needed): summer time begins on 30 March 2025 at
// 02:00, when the offset goes from +01:00 to +02:00.
constexpr const char* kSummerTimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";

// Keeps the order of the cards, so a comparison checks both which cards passed and in what order.
// A card without a title shows up as an empty string.
QStringList titles(const QList<RiwayatKartu>& cards) {
    QStringList out;
    for (const RiwayatKartu& c : cards)
        out.append(c.judul.value_or(QString()));
    return out;
}

} // namespace

// The rules take "now", the range and the search text as arguments, so most tests here are plain
// tables of input and expected card. Only the last one works on an object with state, the history
// tab.
class TstRiwayatRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void digitalBadge_data() {
        QTest::addColumn<qint64>("secondsToEnd"); // INT64_MIN: no end
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("warna");
        const qint64 day = 86400;
        // 342000 seconds hold three whole days of 86400, and fewer than four whole days left gives
        // the warning.
        QTest::newRow("3 d 23 h ahead") << 3 * day + 23 * 3600 << "Jatuh Tempo"
                                        << "warning";
        QTest::newRow("4 d 1 min ahead") << 4 * day + 60 << "Aktif"
                                         << "primary";
        // The boundary belongs to the calm side: 345600 seconds are exactly four whole days.
        QTest::newRow("exactly 4 d ahead") << 4 * day << "Aktif"
                                           << "primary";
        // A second past the end needs its own check of the sign, since -1 / 86400 is 0 in integer
        // division and would look like "less than four days left".
        QTest::newRow("1 s past") << qint64(-1) << "Berakhir"
                                  << "textSecondary";
        // The moment of the end itself is not yet past.
        QTest::newRow("just now") << qint64(0) << "Jatuh Tempo"
                                  << "warning";
        QTest::newRow("no end") << std::numeric_limits<qint64>::min() << "Aktif"
                                << "primary";
    }
    void digitalBadge() {
        QFETCH(qint64, secondsToEnd);
        QFETCH(QString, teks);
        QFETCH(QString, warna);
        // The marker for "no end" is sorted out before addSecs(), which could not make a usable
        // time from it. addSecs() counts real seconds, so a clock change in the machine's own zone
        // does not shift the rows.
        const auto end = secondsToEnd == std::numeric_limits<qint64>::min()
                             ? std::nullopt
                             : at(kNow.addSecs(secondsToEnd));
        // Text and colour are compared together, so a right word in the wrong colour fails too.
        QCOMPARE(lencanaDigital(end, kNow), (Lencana{teks, warna}));
    }

    // `now` is 28 March 12:00 (+01:00), two days before summer time: a local end time four wall
    // days on is an hour short of four real days. UTC instants and times weeks away are placed
    // without asking the zone, and must come out the same.
    void digitalBadgeAcrossSummerTime_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("teks");
        // Now is 11:00Z. Noon on 1 April is already +02:00 and so 10:00Z, which leaves 3 days 23
        // hours.
        QTest::newRow("local, 4 wall days = 3 d 23 h") << "2025-04-01T12:00:00"
                                                       << "Jatuh Tempo";
        // 13:00 at +02:00 is 11:00Z, exactly four times 24 hours after now.
        QTest::newRow("local, 4 wall days 1 h = 4 d") << "2025-04-01T13:00:00"
                                                      << "Aktif";
        QTest::newRow("UTC, exactly 4 d") << "2025-04-01T11:00:00Z"
                                          << "Aktif";
        QTest::newRow("UTC, 1 s short of 4 d") << "2025-04-01T10:59:59Z"
                                               << "Jatuh Tempo";
        // Milliseconds count: one before 11:00:00Z is already past, although the whole seconds
        // differ by less than one.
        QTest::newRow("UTC, 1 ms past") << "2025-03-28T10:59:59.999Z"
                                        << "Berakhir";
        QTest::newRow("UTC, this instant") << "2025-03-28T11:00:00Z"
                                           << "Jatuh Tempo";
        QTest::newRow("local, 1 s past") << "2025-03-28T11:59:59"
                                         << "Berakhir";
        QTest::newRow("local, a week ahead") << "2025-04-04T12:00:00"
                                             << "Aktif";
        // Eight days on the wall are 7 days 23 hours in real time, still well beyond the four-day
        // limit.
        QTest::newRow("local, 8 d ahead") << "2025-04-05T12:00:00"
                                          << "Aktif";
        QTest::newRow("local, weeks ahead") << "2025-05-01T00:00:00"
                                            << "Aktif";
        QTest::newRow("local, 8 d past") << "2025-03-20T12:00:00"
                                         << "Berakhir";
        QTest::newRow("UTC, weeks past") << "2025-02-01T00:00:00Z"
                                         << "Berakhir";
    }
    void digitalBadgeAcrossSummerTime() {
        QFETCH(QString, end);
        QFETCH(QString, teks);
        // Must stand before the local times below, since their offset comes from the zone in
        // force.
        const TimeZoneScope zone(kSummerTimeZone);
        const QDateTime now(QDate(2025, 3, 28), QTime(12, 0), Qt::LocalTime);
        const auto endTime = wire::WireDateTime::parse(end);
        QVERIFY(endTime);
        // The badge can be asked with a prepared Sekarang or a plain QDateTime, and both ways have
        // to agree.
        QCOMPARE(lencanaDigital(endTime, Sekarang(now)).teks, teks);
        QCOMPARE(lencanaDigital(endTime, now).teks, teks);
        ModelSewa sewa;
        sewa.tanggalSewa = endTime;
        sewa.tanggalHabisSewa = endTime;
        // The same end time once more, now through the list filter. The empty search and open
        // range let the rental pass, so its card must carry the same badge.
        const QList<RiwayatKartu> cards = saringSewa({sewa}, {}, Rentang({}, {}), now);
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.first().lencana, std::optional(teks));
    }

    // The range of the day summer time begins runs from 23:00Z before to 21:59:59Z on it.
    void rangeAcrossSummerTime_data() {
        QTest::addColumn<QString>("waktu");
        QTest::addColumn<QDate>("akhir");
        QTest::addColumn<bool>("shown");
        // This day has only 23 hours. Adding 24 hours to its midnight would reach 01:00 on the
        // 31st and let in times of the next day.
        const QDate day(2025, 3, 30);
        const QDate month(2025, 4, 29);
        // Local midnight is still at +01:00, so it is 23:00Z of the day before; the end of the
        // same day is at +02:00, so 23:59:59 is 21:59:59Z.
        QTest::newRow("UTC, local midnight") << "2025-03-29T23:00:00Z" << day << true;
        QTest::newRow("UTC, 1 ms before") << "2025-03-29T22:59:59.999Z" << day << false;
        QTest::newRow("UTC, 23:59:59 summer time") << "2025-03-30T21:59:59Z" << day << true;
        // The last second counts only at its very start, so 21:59:59.001Z is already outside.
        QTest::newRow("UTC, 1 ms after") << "2025-03-30T21:59:59.001Z" << day << false;
        QTest::newRow("local, last second") << "2025-03-30T23:59:59" << day << true;
        QTest::newRow("local, next day") << "2025-03-31T00:00:00" << day << false;
        QTest::newRow("local, weeks before") << "2025-03-01T12:00:00" << day << false;
        QTest::newRow("local, weeks after") << "2025-04-20T12:00:00" << day << false;
        QTest::newRow("local, mid-range") << "2025-04-10T12:00:00" << month << true;
        QTest::newRow("local, 3 d before") << "2025-03-27T12:00:00" << month << false;
        QTest::newRow("local, 1 h before") << "2025-03-29T23:00:00" << month << false;
        QTest::newRow("local, 3 d after") << "2025-05-02T12:00:00" << month << false;
        QTest::newRow("UTC, mid-range") << "2025-04-10T12:00:00Z" << month << true;
    }
    void rangeAcrossSummerTime() {
        QFETCH(QString, waktu);
        QFETCH(QDate, akhir);
        QFETCH(bool, shown);
        const TimeZoneScope zone(kSummerTimeZone);
        // Built while the zone scope is alive, because the two dates become moments through the
        // local zone.
        QCOMPARE(Rentang(QDate(2025, 3, 30), akhir).lolos(wire::WireDateTime::parse(waktu)), shown);
    }

    // The day a card shows is the local one: a UTC instant moves to it, a local time keeps its own.
    void returnDayIsLocal_data() {
        QTest::addColumn<QString>("waktu");
        QTest::addColumn<QString>("hari");
        // 23:30Z plus one hour is 00:30 on the 30th, as summer time has not begun yet at that
        // moment.
        QTest::newRow("UTC, after local midnight") << "2025-03-29T23:30:00Z"
                                                   << "30/03/2025";
        // 22:30Z plus two hours is 00:30 on the 31st. With the winter offset it would be 23:30 and
        // show the wrong day.
        QTest::newRow("UTC, after local midnight in summer") << "2025-03-30T22:30:00Z"
                                                             << "31/03/2025";
        QTest::newRow("UTC, before local midnight in summer") << "2025-03-30T21:30:00Z"
                                                              << "30/03/2025";
        QTest::newRow("local, late evening") << "2025-03-30T23:30:00"
                                             << "30/03/2025";
        // The year is written with four digits, so 987 keeps its leading zero.
        QTest::newRow("early year") << "0987-06-05T10:00:00"
                                    << "05/06/0987";
    }
    void returnDayIsLocal() {
        QFETCH(QString, waktu);
        QFETCH(QString, hari);
        const TimeZoneScope zone(kSummerTimeZone);
        ModelPinjam p;
        p.tanggalKembali = wire::WireDateTime::parse(waktu);
        QVERIFY(p.tanggalKembali);
        QCOMPARE(formatHari(*p.tanggalKembali), hari);
        const QDateTime now(QDate(2025, 3, 1), QTime(12, 0), Qt::LocalTime);
        // The card uses the same day text as formatHari(), with its label in front.
        QCOMPARE(kartuPinjam(p, now).kembali, std::optional(QStringLiteral("Kembali: ") + hari));
    }

    // The due time matters only for a loan whose status is DIPINJAM. Other statuses, known or not,
    // and a missing one give "Dikembalikan" and are not late, however old the due time is.
    void physicalBadge_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("secondsToDue"); // INT64_MIN: no due time
        QTest::addColumn<QString>("teks");
        QTest::addColumn<bool>("late");
        const qint64 day = 86400;
        const qint64 none = std::numeric_limits<qint64>::min();
        QTest::newRow("on loan, due yesterday") << "DIPINJAM" << -day << "Terlambat" << true;
        // Ten hours before noon is 02:00 on the same date, so lateness goes by the time and not by
        // the calendar day.
        QTest::newRow("on loan, due 10 h ago")
            << "DIPINJAM" << qint64(-36000) << "Terlambat" << true;
        QTest::newRow("on loan, due in 2 d") << "DIPINJAM" << 2 * day << "Jatuh Tempo" << false;
        QTest::newRow("on loan, due in 3 d 23 h")
            << "DIPINJAM" << 3 * day + 23 * 3600 << "Jatuh Tempo" << false;
        QTest::newRow("on loan, due in 5 d") << "DIPINJAM" << 5 * day << "Dipinjam" << false;
        QTest::newRow("on loan, no due time") << "DIPINJAM" << none << "Dipinjam" << false;
        QTest::newRow("returned, past due") << "DIKEMBALIKAN" << -day << "Dikembalikan" << false;
        QTest::newRow("unknown status") << "HILANG" << -day << "Dikembalikan" << false;
        QTest::newRow("no status") << QString() << day << "Dikembalikan" << false;
    }
    void physicalBadge() {
        QFETCH(QString, status);
        QFETCH(qint64, secondsToDue);
        QFETCH(QString, teks);
        QFETCH(bool, late);
        // A null text in the table stands for a record with no status at all.
        TransaksiFisikItem item =
            loan(QStringLiteral("Buku"), status.isNull() ? std::nullopt : std::optional(status));
        if (secondsToDue != std::numeric_limits<qint64>::min())
            item.tanggalKembali = at(kNow.addSecs(secondsToDue));
        const RiwayatKartu card = kartuFisik(item, kNow);
        QCOMPARE(card.lencana.value_or(QString()), teks);
        // A card may leave the late mark unset, which counts as not late.
        QCOMPARE(card.kembaliTerlambat.value_or(false), late);
        // The return line depends only on there being a due time, so returned books keep theirs.
        QCOMPARE(card.kembali.has_value(), item.tanggalKembali.has_value());
    }

    // The boundary days of a 1-3 March range, in local time.
    void rangeBounds_data() {
        QTest::addColumn<std::optional<wire::WireDateTime>>("waktu");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1 March 00:00:00.000") << local(2025, 3, 1, 0, 0, 0) << true;
        QTest::newRow("28 Feb 23:59:59") << local(2025, 2, 28, 23, 59, 59) << false;
        QTest::newRow("3 March 23:59:58") << local(2025, 3, 3, 23, 59, 58) << true;
        // The last moment that is shown: the upper bound is 23:59:59.000 on the final day. Half a
        // second later, in the next row, is already outside.
        QTest::newRow("3 March 23:59:59") << local(2025, 3, 3, 23, 59, 59) << true;
        QTest::newRow("3 March 23:59:59.500")
            << wire::WireDateTime::parse(QStringLiteral("2025-03-03T23:59:59.500")) << false;
        QTest::newRow("4 March 00:00") << local(2025, 3, 4, 0, 0, 0) << false;
        // A record without a time cannot be placed in the range and is kept, not hidden.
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
        // A record without a book has "-" as its title and passes an empty search like the others.
        QTest::newRow("empty") << "" << QStringList{"Laskar Pelangi", "Bumi", "-"};
        QTest::newRow("title, other case") << "LASKAR" << QStringList{"Laskar Pelangi"};
        QTest::newRow("author") << "tere" << QStringList{"Bumi"};
        // The space is searched as typed and is found between the two words of the title. In the
        // next row it finds nothing, because "Bumi" has no space before it.
        QTest::newRow("leading space") << " pelangi" << QStringList{"Laskar Pelangi"};
        QTest::newRow("leading space, no match") << " bumi" << QStringList{};
    }
    void searchIsCaseBlindAndUntrimmed() {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        ModelPinjam noBook;
        const QList<ModelPinjam> list{pinjam("Laskar Pelangi", "Andrea Hirata", std::nullopt),
                                      pinjam("Bumi", "Tere Liye", std::nullopt), noBook};
        QCOMPARE(titles(saringPinjam(list, query, Rentang({}, {}), kNow)), shown);
    }

    void rentalCardShowsPriceOnlyWhenSet() {
        ModelSewa priced;
        priced.hargaSewa = 1500;
        const RiwayatKartu withPrice = kartuSewa(priced, kNow);
        // Thousands are parted by a dot, so 1500 becomes "Rp 1.500".
        QCOMPARE(withPrice.harga, std::optional(QStringLiteral("Rp 1.500")));
        QCOMPARE(withPrice.judul, std::optional(QStringLiteral("-")));
        QVERIFY(!withPrice.sampulUrl);
        // An unset price leaves the field out instead of showing a price of zero.
        QVERIFY(!kartuSewa(ModelSewa(), kNow).harga);
    }

    void statusFilterIsExact_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("shown");
        // An empty status means no filter, so D, which has no status, is shown as well.
        QTest::newRow("Semua") << "" << QStringList{"A", "B", "C", "D"};
        // A is overdue and its badge would read "Terlambat", yet it stays in this list because the
        // filter compares the record's status and not the badge.
        QTest::newRow("Dipinjam") << "DIPINJAM" << QStringList{"A", "B"};
        // D is the opposite case: its badge would read "Dikembalikan", but without a status of its
        // own it does not match.
        QTest::newRow("Dikembalikan") << "DIKEMBALIKAN" << QStringList{"C"};
    }
    void statusFilterIsExact() {
        QFETCH(QString, status);
        QFETCH(QStringList, shown);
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
        // The days are given in the wrong order on purpose; the label below shows that the tab
        // sorts them.
        tab.pilihRentang(QStringLiteral("2025-03-03"), QStringLiteral("2025-03-01"));
        QCOMPARE(tab.rangeLabel(), QStringLiteral("01/03/2025 – 03/03/2025"));
        // Empties the search text only. The range chosen above must survive.
        tab.clearSearch();
        QCOMPARE(tab.query(), QString());
        QVERIFY(tab.hasStart());
        tab.setQuery(QStringLiteral("bumi"));
        // Made just before clearFilters(), so the one signal expected is the one that call sends.
        QSignalSpy cleared(&tab, &RiwayatTab::filtersCleared);
        tab.clearFilters();
        QCOMPARE(tab.query(), QString());
        QVERIFY(!tab.hasStart());
        QCOMPARE(tab.rangeLabel(), QStringLiteral("Tanggal"));
        QCOMPARE(cleared.size(), 1);
        // A day that cannot be read leaves the range alone.
        tab.pilihRentang(QStringLiteral("2025-03-01"), QStringLiteral("kemarin"));
        // The first day is readable and the second is not. Neither may be taken over, or half a
        // range would be left behind.
        QVERIFY(!tab.hasStart());
    }
};

QTEST_MAIN(TstRiwayatRules)
#include "tst_riwayat_rules.moc"

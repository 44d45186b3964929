// The texts of the book detail that follow rules: the borrowing note of the options sheet, the
// facts box and the token balance.

#include "presentation/book/controller/book_facts.h"
#include "presentation/book/controller/keterangan_pinjam.h"
#include "utils/token_text.h"

#include <QTest>

using namespace velmora;

namespace {
// The expected notes are put together from these parts. The two hints begin with a space so that
// they can follow a sentence directly.
const QString kBusy = QStringLiteral("Semua copy pinjam gratis sedang dipinjam anggota lain.");
const QString kNone = QStringLiteral("Buku ini tidak menyediakan copy pinjam gratis.");
const QString kRentHintBusy = QStringLiteral(" Mau langsung baca? Pilih sewa di bawah.");
const QString kRentHintNone = QStringLiteral(" Kamu tetap bisa membacanya lewat sewa di bawah.");
} // namespace

// Each rule is a plain function called with values from a table, so no controller or service is
// needed. An empty expected text stands for an absent note.
class TstBookRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void note_data() {
        QTest::addColumn<bool>("schemes");
        QTest::addColumn<qint64>("ready");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QDateTime>("back");
        QTest::addColumn<QString>("expected"); // empty: no note
        // Written in the note as "5 Maret 2025", with the Indonesian month name and no leading
        // zero on the day.
        const QDateTime march5(QDate(2025, 3, 5), QTime(10, 0));
        // One ready copy is enough to suppress the note, even with a return date and schemes at
        // hand.
        QTest::newRow("ready copy") << true << qint64(2) << qint64(3) << march5 << QString();
        QTest::newRow("all out, date and schemes")
            << true << qint64(0) << qint64(3) << march5
            << kBusy + " Tersedia lagi sekitar 5 Maret 2025." + kRentHintBusy;
        QTest::newRow("all out, no date")
            << true << qint64(0) << qint64(1) << QDateTime() << kBusy + kRentHintBusy;
        // Without schemes the hint to rent falls away, but the return date stays.
        QTest::newRow("all out, no schemes") << false << qint64(0) << qint64(3) << march5
                                             << kBusy + " Tersedia lagi sekitar 5 Maret 2025.";
        QTest::newRow("no free copy, schemes")
            << true << qint64(0) << qint64(0) << QDateTime() << kNone + kRentHintNone;
        // A total of zero wins over the date: with no copy to come back, the date is not
        // mentioned.
        QTest::newRow("no free copy, no schemes")
            << false << qint64(0) << qint64(0) << march5 << kNone;
        // Numbers below zero from a confused service count as none.
        QTest::newRow("negative counts")
            << false << qint64(-1) << qint64(-4) << QDateTime() << kNone;
    }
    void note() {
        QFETCH(bool, schemes);
        QFETCH(qint64, ready);
        QFETCH(qint64, total);
        QFETCH(QDateTime, back);
        QFETCH(QString, expected);
        // An invalid QDateTime is the table's way of saying that no date is known.
        const std::optional<QDateTime> date = back.isValid() ? std::optional(back) : std::nullopt;
        const std::optional<QString> note = keteranganPinjam(schemes, ready, total, date);
        QCOMPARE(note.value_or(QString()), expected);
        // The comparison above treats an absent note and an empty one alike. This one demands that
        // the note be absent, not merely empty.
        QCOMPARE(note.has_value(), !expected.isEmpty());
    }

    void facts_data() {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QStringList>("rows"); // "label=value"
        // The rows are compared as a list, so their order on the page is fixed along with their
        // content.
        QTest::newRow("every fact")
            << QByteArray(R"({"penulis":"Rina","penerbit":{"nama":"Samudra"},"tahunTerbit":"2017",
                "jumlahHalaman":120,"bahasa":{"bahasaResmi":"Indonesia"},"isbn":"978",
                "eIsbn":"979","ilustrator":"Ani"})")
            << QStringList{"Penulis=Rina",       "Penerbit=Samudra", "Tahun Terbit=2017",
                           "Jumlah Halaman=120", "Bahasa=Indonesia", "ISBN=978",
                           "e-ISBN=979",         "Ilustrator=Ani"};
        // A JSON number is accepted where text is expected, so 123 becomes "123". This field fills
        // in when there is no publisher record, and the next row shows the record taking
        // precedence.
        QTest::newRow("publisher from a number")
            << QByteArray(R"({"namaPenerbitReal":123})") << QStringList{"Penerbit=123"};
        QTest::newRow("publisher record wins")
            << QByteArray(R"({"penerbit":{"nama":"Samudra"},"namaPenerbitReal":"Lain"})")
            << QStringList{"Penerbit=Samudra"};
        // Spaces alone make a fact blank and drop its row, but a value with content keeps its
        // outer spaces.
        QTest::newRow("blank left out, spaces kept")
            << QByteArray(R"({"penulis":"   ","isbn":"  978  ","ilustrator":""})")
            << QStringList{"ISBN=  978  "};
        QTest::newRow("nothing") << QByteArray("{}") << QStringList{};
    }
    void facts() {
        QFETCH(QByteArray, book);
        QFETCH(QStringList, rows);
        const auto buku =
            wire::read<model_one_buku_perpustakaan::Buku>(wire::Json::parse(book.toStdString()));
        QStringList got;
        for (const BookFact& fact : bookFacts(buku))
            got << fact.label.value_or(QString()) + u'=' + fact.nilai.value_or(QString());
        QCOMPARE(got, rows);
        // With no book at all the list is empty too. The check does not depend on the row and
        // simply runs again with each one.
        QVERIFY(bookFacts(std::nullopt).isEmpty());
    }

    void tokenBalance_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("shown");
        // What is shown is the text before the first dot, so "150.00" gives "150" and "1.2.3"
        // further down gives "1".
        QTest::newRow("decimal") << "150.00"
                                 << "150";
        QTest::newRow("whole") << "25"
                               << "25";
        // An empty balance is shown as zero, not as a blank.
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("two dots") << "1.2.3"
                                  << "1";
    }
    void tokenBalance() {
        QFETCH(QString, token);
        QFETCH(QString, shown);
        QCOMPARE(teksSaldoToken(token), shown);
    }
};

// Nothing here needs a GUI, so the test runs on a plain QCoreApplication.
QTEST_GUILESS_MAIN(TstBookRules)
#include "tst_book_rules.moc"

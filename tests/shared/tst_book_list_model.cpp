/*
 * Checks what a catalogue row answers for the roles a book card binds to. Each table row pairs one
 * payload with the complete map of expected values; the payload becomes the only record of a
 * model, and viewOf turns that row back into a map keyed by role name. Whole maps are compared, so
 * a missing role fails just as a wrong value does. A last test reads some of the same roles
 * through QML delegates.
 */
#include "delegate_seen.h"
#include "shared/model/book_list_model.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace velmora;
using model_all_buku_perpustakaan::Buku;
using model_all_buku_perpustakaan::Payload;

namespace {

Payload full() {
    Payload item;
    item.id = QStringLiteral("bp-1");
    item.jumlahSiapPinjam = 3;
    item.buku = Buku{};
    item.buku->judul = QStringLiteral("Laut");
    item.buku->penulis = QStringLiteral("Rina");
    item.buku->assetSampulId = QStringLiteral("s-1");
    item.buku->hargaSewa = 2599;
    // An empty Promo is enough for the promo role to be true, as the "full" row expects.
    item.buku->promo = model_all_buku_perpustakaan::Promo{};
    item.buku->tahunTerbit = QStringLiteral("2019");
    item.buku->sinopsis = QStringLiteral("Tentang laut.");
    return item;
}

// Walks the role numbers from CoverIdRole to BookIdRole, so the view roles have to stay
// consecutive between these two; one numbered outside them would not be compared.
QVariantMap viewOf(const BookListModel& model, int row) {
    QVariantMap out;
    const QHash<int, QByteArray> names = model.roleNames();
    for (int role = BookListModel::CoverIdRole; role <= BookListModel::BookIdRole; ++role)
        out.insert(QString::fromLatin1(names.value(role)), model.index(row).data(role));
    return out;
}

} // namespace

// What a book card reads of a catalogue row, role by role.
class TstBookListModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewRoles_data() {
        QTest::addColumn<Payload>("item");
        QTest::addColumn<QVariantMap>("expected");
        const QVariantMap fallback{{"coverId", ""},      {"title", "-"},       {"author", "-"},
                                   {"priceTokens", "0"}, {"readyCopies", "-"}, {"promo", false},
                                   {"year", ""},         {"synopsis", ""},     {"bookId", ""}};
        QTest::newRow("nothing") << Payload{} << fallback;
        // A book is present here but its title and author are null strings; both must still read
        // "-", as with no book at all.
        Payload emptyBook;
        emptyBook.buku = Buku{};
        emptyBook.buku->judul = QString();
        emptyBook.buku->penulis = QString();
        QTest::newRow("empty texts") << emptyBook << fallback;
        QTest::newRow("full") << full()
                              << QVariantMap{{"coverId", "s-1"},   {"title", "Laut"},
                                             {"author", "Rina"},   {"priceTokens", "25"},
                                             {"readyCopies", "3"}, {"promo", true},
                                             {"year", "2019"},     {"synopsis", "Tentang laut."},
                                             {"bookId", "bp-1"}};
        // A price of 50 gives "0" tokens, as 2599 above gives "25": whole hundreds count and the
        // rest is dropped. Zero ready copies read "0", while an unset count reads "-".
        Payload cheap;
        cheap.jumlahSiapPinjam = 0;
        cheap.buku = Buku{};
        cheap.buku->hargaSewa = 50;
        QVariantMap cheapView = fallback;
        cheapView.insert("readyCopies", "0");
        QTest::newRow("below one token, none ready") << cheap << cheapView;
    }
    void viewRoles() {
        QFETCH(Payload, item);
        QFETCH(QVariantMap, expected);
        BookListModel model;
        // Attached before the records go in, so the tester also follows the change from empty to
        // filled.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords({item});
        QCOMPARE(viewOf(model, 0), expected);
        // The wire roles stay beside the view roles.
        QCOMPARE(model.index(0).data(RecordListModelBase::RecordRole).toMap().value("id"),
                 QVariant(item.id ? QVariant(*item.id) : QVariant()));
    }

    // A delegate declares the view roles as required properties and gets each row's values.
    void delegateReadsRequiredRoles() {
        BookListModel model;
        model.setRecords({full(), Payload{}});
        const auto seen = seenByDelegates(model, R"(Item {
            required property string title
            required property string priceTokens
            required property bool promo
            Component.onCompleted: root.seen = root.seen.concat(
                [title + "/" + priceTokens + "/" + promo])
        })");
        // Leaves the test on failure, before *seen is read.
        QVERIFY(seen);
        QCOMPARE(*seen, (QStringList{"Laut/25/true", "-/0/false"}));
    }
};

QTEST_MAIN(TstBookListModel)
#include "tst_book_list_model.moc"

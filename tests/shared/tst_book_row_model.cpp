/*
 * Checks how a flat book list is regrouped into grid rows and which signals the regrouping sends.
 * One table drives most of it: a list and its rows are built, one named step changes the list or
 * the column count, and then the new layout and the ordered signals must both match. The rows
 * follow the list they were given by pointer, so most steps edit the list alone and the rows must
 * catch up by themselves. Two further tests cover a QML delegate's view of the books and the
 * destruction of the list.
 */
#include "book_samples.h"
#include "delegate_seen.h"
#include "shared/model/book_list_model.h"
#include "shared/model/book_row_model.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

using namespace velmora;
using model_all_buku_perpustakaan::Payload;

namespace {

QList<Payload> books(int from, int count) {
    return numberedBooks(from, count, QStringLiteral("b"));
}

// The rows' titles, a row's separated by spaces and the rows by "|"; also checks that each card
// carries its book's index in the list.
QString layout(const BookRowModel& rows, const BookListModel& list) {
    QStringList out;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList titles;
        for (const GridBook& book : rows.booksOf(row)) {
            // After a removal the books behind it move up by one, so a card with a stale index
            // would show here. The message is returned in place of the layout, and the caller's
            // QCOMPARE then fails and prints it.
            if (list.index(book.index).data(BookListModel::TitleRole).toString() != book.title)
                return QStringLiteral("index %1 is not %2").arg(book.index).arg(book.title);
            titles << book.title;
        }
        out << titles.join(u' ');
    }
    return out.join(u'|');
}

// What the rows told their views, in order.
struct Log {
    // The lambdas write to steps through this, so a Log must stay where it was built for as long
    // as the rows can signal.
    explicit Log(BookRowModel& rows) {
        QObject::connect(&rows, &QAbstractItemModel::modelReset, [this] { steps << "reset"; });
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             steps << QStringLiteral("insert %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             steps << QStringLiteral("remove %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             steps << QStringLiteral("change %1-%2").arg(from.row()).arg(to.row());
                         });
    }
    QStringList steps;
};

} // namespace

// A book list grouped into rows of cards for a grid built as a list of rows.
class TstBookRowModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each change of the list (or of the columns) from a list of `count` books in `columns`.
    void changes_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        // A word and, except for "clear", a number; changes() splits it at the space.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("told");

        // 5 books in 3 columns take 2 rows and 9 take 3: row 2 is inserted first, then row 1 is
        // reported changed because b5 filled its gap. Row 0 keeps its books and is not reported.
        QTest::newRow("page onto a short last row")
            << 5 << 3 << "append 4"
            << "b0 b1 b2|b3 b4"
            << "b0 b1 b2|b3 b4 b5|b6 b7 b8" << QStringList{"insert 2-2", "change 1-1"};
        QTest::newRow("page onto a full last row")
            << 6 << 3 << "append 2"
            << "b0 b1 b2|b3 b4 b5"
            << "b0 b1 b2|b3 b4 b5|b6 b7" << QStringList{"insert 2-2"};
        QTest::newRow("page that fills the last row only")
            << 4 << 3 << "append 2"
            << "b0 b1 b2|b3"
            << "b0 b1 b2|b3 b4 b5" << QStringList{"change 1-1"};
        QTest::newRow("empty page") << 4 << 3 << "append 0"
                                    << "b0 b1 b2|b3"
                                    << "b0 b1 b2|b3" << QStringList{};
        QTest::newRow("first page into no rows") << 0 << 4 << "append 5"
                                                 << ""
                                                 << "b0 b1 b2 b3|b4" << QStringList{"insert 0-1"};
        // Every book after b1 moves up one place, so all remaining rows from the removed book's
        // row on are changed; the count falls from 3 rows to 2, and the surplus row goes first.
        QTest::newRow("removal in the middle, rows stay")
            << 7 << 3 << "remove 1"
            << "b0 b1 b2|b3 b4 b5|b6"
            << "b0 b2 b3|b4 b5 b6" << QStringList{"remove 2-2", "change 0-1"};
        // Index 3 in 2 columns lies in row 3 / 2 = 1, so row 0 is not reported.
        QTest::newRow("removal in the last row")
            << 5 << 2 << "remove 3"
            << "b0 b1|b2 b3|b4"
            << "b0 b1|b2 b4" << QStringList{"remove 2-2", "change 1-1"};
        QTest::newRow("the only book removed") << 1 << 4 << "remove 0"
                                               << "b0"
                                               << "" << QStringList{"remove 0-0"};
        QTest::newRow("a book changed") << 7 << 3 << "replace 4"
                                        << "b0 b1 b2|b3 b4 b5|b6"
                                        << "b0 b1 b2|b3 x4 b5|b6" << QStringList{"change 1-1"};
        // 7 books need 2 rows of 4 or 4 rows of 2. The row count is brought to its new size first,
        // and the change then names only the rows that were there before.
        QTest::newRow("fewer columns")
            << 7 << 4 << "columns 2"
            << "b0 b1 b2 b3|b4 b5 b6"
            << "b0 b1|b2 b3|b4 b5|b6" << QStringList{"insert 2-3", "change 0-1"};
        QTest::newRow("more columns")
            << 7 << 2 << "columns 3"
            << "b0 b1|b2 b3|b4 b5|b6"
            << "b0 b1 b2|b3 b4 b5|b6" << QStringList{"remove 3-3", "change 0-2"};
        QTest::newRow("columns below one count as one")
            << 2 << 2 << "columns 0"
            << "b0 b1"
            << "b0|b1" << QStringList{"insert 1-1", "change 0-0"};
        // New records reset the rows, even though b0 and b1 are the same in both lists.
        QTest::newRow("new list") << 5 << 3 << "set 2"
                                  << "b0 b1 b2|b3 b4"
                                  << "b0 b1" << QStringList{"reset"};
        QTest::newRow("back to none") << 5 << 3 << "clear"
                                      << "b0 b1 b2|b3 b4"
                                      << "" << QStringList{"reset"};
    }
    void changes() {
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(QString, step);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, told);

        BookListModel list;
        list.setRecords(books(0, count));
        BookRowModel rows;
        QAbstractItemModelTester tester(&rows,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setColumns(columns);
        rows.setSource(&list);
        QCOMPARE(layout(rows, list), before);

        // Connected only now, so the signals of the setup above stay out of the comparison.
        Log log(rows);
        const QStringList parts = step.split(u' ');
        // value() gives an empty string when the step has no number, which toInt() turns into 0;
        // at(1) would be out of range for "clear".
        const int n = parts.value(1).toInt();
        if (parts.at(0) == u"append") {
            list.append(books(count, n));
        } else if (parts.at(0) == u"remove") {
            list.removeAt(n);
        } else if (parts.at(0) == u"replace") {
            // A copy is edited and handed back, since the rows learn of the change through
            // replaceAt.
            Payload item = list.at(n);
            item.buku->judul = QStringLiteral("x%1").arg(n);
            list.replaceAt(n, item);
        } else if (parts.at(0) == u"columns") {
            rows.setColumns(n);
        } else if (parts.at(0) == u"set") {
            list.setRecords(books(0, n));
        } else {
            list.clear();
        }
        QCOMPARE(layout(rows, list), after);
        QCOMPARE(log.steps, told);
    }

    // A row delegate reads its books as gridBook values, and stops at the end of a short row.
    void delegateReadsTheRowsBooks() {
        BookListModel list;
        // 3 books in 2 columns leave the second row one short, so its books[1] has no value and
        // the delegate reports "none".
        list.setRecords(books(0, 3));
        BookRowModel rows;
        rows.setColumns(2);
        rows.setSource(&list);
        const auto seen = seenByDelegates(rows, R"(Item {
            required property var books
            Component.onCompleted: {
                for (let column = 0; column < 2; ++column) {
                    const book = books[column]
                    root.seen = root.seen.concat(
                        [book ? book.index + ":" + book.title + "/" + book.bookId : "none"])
                }
            }
        })");
        QVERIFY(seen);
        QCOMPARE(*seen, (QStringList{"0:b0/bp-0", "1:b1/bp-1", "2:b2/bp-2", "none"}));
    }

    // A source that goes away leaves no rows behind.
    void sourceGone() {
        // Held by pointer so that the list can be destroyed while the rows live on.
        auto list = std::make_unique<BookListModel>();
        list->setRecords(books(0, 5));
        BookRowModel rows;
        rows.setColumns(2);
        rows.setSource(list.get());
        QCOMPARE(rows.rowCount(), 3);
        list.reset();
        QCOMPARE(rows.rowCount(), 0);
        QCOMPARE(rows.source(), nullptr);
    }
};

QTEST_MAIN(TstBookRowModel)
#include "tst_book_row_model.moc"

/*
 * Drives a record list model through its whole life, from not loaded through filled, paged and
 * reset to deleted, and checks what it tells a view along the way. Two small record types feed it:
 * one carries the fields that become roles, the other a marker that reveals which thread freed the
 * list. Helpers build numbered rows, run short text scripts against a model and look up delegates
 * by name. Most tests use the model alone with signal spies, and one puts it behind a real
 * ListView. A spy counts from the moment it is made, so its place among the steps is part of what
 * a test checks.
 */
#include "quiet_period.h"
#include "shared/model/record_list_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <QThread>

#include <atomic>
#include <memory>

using namespace velmora;

namespace {

// Both fields are optional, so a default Row{} stands for a record whose values are absent rather
// than empty or zero. The order in wireFields() matters: the role test expects judul and then
// halaman right after the record role.
struct Row {
    std::optional<QString> judul{};
    std::optional<qint64> halaman{};

    static auto wireFields() {
        return wire::fields(wire::field("judul", &Row::judul),
                            wire::field("halaman", &Row::halaman));
    }
};

// The default page number keeps scripts short where only the title matters.
Row row(const QString& judul, qint64 halaman = 1) {
    return Row{judul, halaman};
}

// Numbers both fields from 0: rows(3) gives r0/0, r1/1 and r2/2. The prefix tells a later page
// from the first load, which is how the view test finds "row:p0:0" after an append.
QList<Row> rows(int n, const QString& prefix = QStringLiteral("r")) {
    QList<Row> out;
    for (int i = 0; i < n; ++i)
        out.append(row(prefix + QString::number(i), i));
    return out;
}

// A row that says on which thread the last copy of its list was freed.
struct TrackedRow {
    std::optional<QString> judul{};
    // Shared by the copies of a row, so its deleter runs only when the last row holding it goes.
    // It is left out of wireFields() because it is test equipment and not record data.
    std::shared_ptr<int> marker{};

    static auto wireFields() { return wire::fields(wire::field("judul", &TrackedRow::judul)); }
};

// Applies one step of a script: "set N", "append N", "remove R", "replace R", "clear".
void apply(RecordListModel<Row>& model, const QString& step) {
    // A step without a number, such as "clear", has a single part, so n falls back to 0 and is not
    // used.
    const auto parts = step.split(u' ');
    const QString& op = parts.at(0);
    const int n = parts.size() > 1 ? parts.at(1).toInt() : 0;
    if (op == u"set")
        model.setRecords(rows(n));
    else if (op == u"append")
        model.append(rows(n, QStringLiteral("a")));
    else if (op == u"remove")
        model.removeAt(n);
    else if (op == u"replace")
        model.replaceAt(n, row(QStringLiteral("new")));
    else if (op == u"clear")
        model.clear();
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

// A view's delegates are children in the item tree only (they have no QObject parent), so
// findChild() cannot see them.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    // The root may still be null or childless while a view is being built. Answering null lets
    // QTRY_VERIFY simply try again.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Depth first: a match inside one child ends the search before the next sibling is looked at.
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per
// row. Each test makes its own model, so no state passes from one to the next.
class TstRecordListModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each script runs under the model tester; the last step's notifications are checked.
    void transitions_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("empty");
        // Which of loaded/count/empty notified on the last step.
        QTest::addColumn<QList<int>>("notified");

        // The empty flag is already false before the first load and stays false with three rows,
        // so it sends nothing.
        QTest::newRow("none -> loaded")
            << QStringList{} << "set 3" << true << 3 << false << QList<int>{1, 1, 0};
        // Loading no rows still counts as loaded. The count stays 0 and is silent, while the empty
        // flag turns true because it means "loaded, with nothing in it".
        QTest::newRow("none -> empty")
            << QStringList{} << "set 0" << true << 0 << true << QList<int>{1, 0, 1};
        QTest::newRow("loaded -> empty")
            << QStringList{"set 2"} << "set 0" << true << 0 << true << QList<int>{0, 1, 1};
        QTest::newRow("empty -> loaded")
            << QStringList{"set 0"} << "set 1" << true << 1 << false << QList<int>{0, 1, 1};
        // Signals report a changed value and not a call: two rows replaced by two rows leave
        // loaded, count and empty as they were.
        QTest::newRow("same size reload notifies nothing")
            << QStringList{"set 2"} << "set 2" << true << 2 << false << QList<int>{0, 0, 0};
        QTest::newRow("append a page")
            << QStringList{"set 2"} << "append 3" << true << 5 << false << QList<int>{0, 1, 0};
        QTest::newRow("append to none loads")
            << QStringList{} << "append 2" << true << 2 << false << QList<int>{1, 1, 0};
        QTest::newRow("empty page on none: loaded and empty")
            << QStringList{} << "append 0" << true << 0 << true << QList<int>{1, 0, 1};
        QTest::newRow("remove the last row")
            << QStringList{"set 1"} << "remove 0" << true << 0 << true << QList<int>{0, 1, 1};
        // Row 4 of a one-row list does not exist. The call must change nothing and must not
        // signal.
        QTest::newRow("remove out of range is ignored")
            << QStringList{"set 1"} << "remove 4" << true << 1 << false << QList<int>{0, 0, 0};
        QTest::newRow("replace keeps the count")
            << QStringList{"set 2"} << "replace 1" << true << 2 << false << QList<int>{0, 0, 0};
        // The count falls from 3 to 0, yet the empty flag stays false because a cleared model is
        // not loaded. A screen can thus tell "nothing fetched yet" from "fetched, no rows".
        QTest::newRow("clear -> none") << QStringList{"set 2", "append 1"} << "clear" << false << 0
                                       << false << QList<int>{1, 1, 0};
        // The mirror of the previous row: the count was 0 already, so only loaded and the empty
        // flag change.
        QTest::newRow("clear an empty list -> none")
            << QStringList{"set 0"} << "clear" << false << 0 << false << QList<int>{1, 0, 1};
    }
    void transitions() {
        QFETCH(QStringList, before);
        QFETCH(QString, step);
        QFETCH(bool, loaded);
        QFETCH(int, count);
        QFETCH(bool, empty);
        QFETCH(QList<int>, notified);

        RecordListModel<Row> model;
        // Attached before the first step so that it sees the full run of insert, remove and reset
        // signals. It reports a broken model contract as a test failure.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const auto& s : before)
            apply(model, s);
        // The spies come after the preparing steps. Made earlier, they would also count those
        // signals, and "clear -> none" would see the changes of its set and append.
        QSignalSpy loadedSpy(&model, &RecordListModelBase::loadedChanged);
        QSignalSpy countSpy(&model, &RecordListModelBase::countChanged);
        QSignalSpy emptySpy(&model, &RecordListModelBase::emptyChanged);
        apply(model, step);

        QCOMPARE(model.loaded(), loaded);
        QCOMPARE(model.count(), count);
        QCOMPARE(model.rowCount(), count);
        QCOMPARE(model.records().size(), count);
        QCOMPARE(model.empty(), empty);
        // The extra parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        QCOMPARE((QList<int>{int(loadedSpy.size()), int(countSpy.size()), int(emptySpy.size())}),
                 notified);
    }

    // Roles come from the record's table; "record" holds the whole row; edits show at once.
    void rolesFollowTheTable() {
        RecordListModel<Row> model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto names = model.roleNames();
        QCOMPARE(names.value(RecordListModelBase::RecordRole), QByteArray("record"));
        // The fallback of -1 makes a missing role fail here, since no expected role number equals
        // it.
        QCOMPARE(names.key("judul", -1), RecordListModelBase::RecordRole + 1);
        QCOMPARE(names.key("halaman", -1), RecordListModelBase::RecordRole + 2);
        QCOMPARE(names.size(), 3);

        // The second row has no values at all, which the check for an absent title below relies
        // on.
        model.setRecords({row("Laskar", 12), Row{}});
        const auto judulRole = names.key("judul");
        const auto halamanRole = names.key("halaman");
        QCOMPARE(model.data(model.index(0), judulRole).toString(), QStringLiteral("Laskar"));
        QCOMPARE(model.data(model.index(0), halamanRole).toLongLong(), 12);
        QVERIFY(!model.data(model.index(1), judulRole).isValid()); // absent stays absent
        // Only roles from the table are answered. The title is not offered under Qt's display
        // role.
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QCOMPARE(model.get(0).value("judul").toString(), QStringLiteral("Laskar"));
        // With two rows, index 2 is the first one past the end. Like -1 it gives an empty map
        // instead of reading outside the list.
        QVERIFY(model.get(2).isEmpty());
        QVERIFY(model.get(-1).isEmpty());

        // Made after the load, so the single signal counted is that of the replacement.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.replaceAt(0, row("Bumi", 3));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(model.data(model.index(0), judulRole).toString(), QStringLiteral("Bumi"));
        QCOMPARE(model.get(0).value("halaman").toLongLong(), 3);
        QCOMPARE(*model.at(0).judul, QStringLiteral("Bumi"));
    }

    // One request per page however often a view asks, and nothing before the first load.
    void pagingAsksOncePerPage() {
        // No model tester here: it calls fetchMore itself after every change.
        RecordListModel<Row> model;
        QSignalSpy asked(&model, &RecordListModelBase::fetchMoreRequested);
        // Saying that more is available is not enough: until a first load, canFetchMore() stays
        // false.
        model.setMoreAvailable(true);
        QVERIFY(!model.canFetchMore({}));
        // Called without asking canFetchMore() first, to prove that fetchMore() holds the same
        // condition itself.
        model.fetchMore({});
        QCOMPARE(asked.size(), 0);

        model.setRecords(rows(2));
        model.setMoreAvailable(true);
        QVERIFY(model.canFetchMore({}));
        // A list has no children below its rows, so a valid parent index never has more to fetch.
        QVERIFY(!model.canFetchMore(model.index(0)));
        // The first call sends the request and marks the page as being out; the second finds it so
        // and stays silent.
        model.fetchMore({});
        model.fetchMore({});
        QCOMPARE(asked.size(), 1);
        QVERIFY(!model.canFetchMore({}));

        // The arriving page ends the wait. More is still marked as available, so the next request
        // may go out without setting it again.
        model.append(rows(2, QStringLiteral("p")));
        QVERIFY(model.canFetchMore({}));
        model.fetchMore({});
        QCOMPARE(asked.size(), 2);

        // A failed page: the owner lets the view ask again.
        model.setMoreAvailable(true);
        // The third request is possible without any new rows, because setting the flag again also
        // ended the wait.
        model.fetchMore({});
        QCOMPARE(asked.size(), 3);

        model.append({});
        model.setMoreAvailable(false);
        QVERIFY(!model.canFetchMore({}));

        // Set to true just before the reset, so the checks below prove that clear() itself takes
        // the flag back. Otherwise an emptied list could ask for a next page of nothing.
        model.setMoreAvailable(true);
        model.clear();
        QVERIFY(!model.moreAvailable());
        QVERIFY(!model.canFetchMore({}));
    }

    // A list paged by position asks only when its scrolling item reports the very end: a view
    // that made its last delegate asks nothing, a position short of the end neither, and the
    // end reported again while the page is out asks no second time.
    void pagedByPositionAsksOnlyAtTheEnd() {
        RecordListModel<Row> model;
        model.setPagedByPosition(true);
        model.setRecords(rows(3));
        model.setMoreAvailable(true);
        QSignalSpy asked(&model, &RecordListModelBase::fetchMoreRequested);
        // More is available and the list is loaded, yet the ordinary view path is shut. Only
        // fetchMoreAtEnd() can ask in this mode.
        QVERIFY(!model.canFetchMore({}));
        model.fetchMore({});
        // Offset 99 of 100 is one pixel short, which lies outside the tolerance of atEnd().
        model.fetchMoreAtEnd(99, 100);
        QCOMPARE(asked.size(), 0);
        model.fetchMoreAtEnd(100, 100);
        model.fetchMoreAtEnd(100, 100);
        QCOMPARE(asked.size(), 1);
        QVERIFY(!model.canFetchMore({}));
        // The page has arrived, so the end may ask again, now at 200 because the content grew.
        model.append(rows(1, QStringLiteral("p")));
        model.fetchMoreAtEnd(200, 200);
        QCOMPARE(asked.size(), 2);
    }

    // An answer that started before a reset is recognised as stale.
    void generationMarksStaleAnswers() {
        RecordListModel<Row> model;
        // The number returned is the one now current. A request keeps it and compares it with
        // generation() when its answer comes.
        const auto first = model.nextGeneration();
        QCOMPARE(model.generation(), first);
        model.setRecords(rows(1));
        model.append(rows(1));
        QCOMPARE(model.generation(), first); // filling does not outdate the request

        const auto request = model.generation();
        // A reset must change the number even though no new request has started, or a late answer
        // would refill the cleared list.
        model.clear();
        QVERIFY(model.generation() != request);
        const auto next = model.nextGeneration();
        QVERIFY(next != request);
        QCOMPARE(model.generation(), next);
    }

    // A real view reads roles by name and asks for the next page once, not on every frame.
    void listViewReadsRolesAndPages() {
        RecordListModel<Row> model;
        model.setRecords(rows(3));
        model.setMoreAvailable(true);
        QSignalSpy asked(&model, &RecordListModelBase::fetchMoreRequested);

        // Declared after the model, so the view and its delegates are destroyed first and never
        // outlive the data they show.
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        // Three rows of 40 pixels fill 120 of the 400, so the end of the list is in sight from the
        // start and the view asks without being scrolled.
        view.resize(200, 400);
        QByteArray qml = R"(
            import QtQuick
            ListView {
                id: list
                required property var listModel
                model: listModel
                delegate: Item {
                    required property var model
                    objectName: "row:" + model.judul + ":" + model.record.halaman
                    width: ListView.view.width; height: 40
                }
            })";
        QQmlComponent component(view.engine());
        component.setData(qml, QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // listModel is a required property, so it has to be given while the object is created;
        // setting it afterwards would be too late.
        view.setContent(QUrl(), &component,
                        component.createWithInitialProperties(
                            {{"listModel", QVariant::fromValue<QObject*>(&model)}}));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QTRY_COMPARE(asked.size(), 1);
        QVERIFY(findItem(view.rootObject(), QStringLiteral("row:r1:1")));
        quietPeriod(50); // no second request for the same end
        QCOMPARE(asked.size(), 1);
        model.append(rows(1, QStringLiteral("p")));
        QTRY_VERIFY(findItem(view.rootObject(), QStringLiteral("row:p0:0")));
    }

    // A long list that a reset replaces or drops, or that goes with its model, is freed away
    // from the view's thread.
    void longListFreedOnWorker_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("new rows") << QStringLiteral("replace");
        QTest::newRow("cleared") << QStringLiteral("clear");
        QTest::newRow("model deleted") << QStringLiteral("delete");
    }
    void longListFreedOnWorker() {
        QFETCH(QString, step);
        // Held by pointer so that deleting the model can be one of the steps.
        auto model = std::make_unique<RecordListModel<TrackedRow>>();
        // Atomic because the deleter may write it on another thread while the test polls it.
        std::atomic<QThread*> freedOn = nullptr;
        {
            // The inner block drops this local reference before the step runs. If it lived on, the
            // marker would outlast the list and its deleter would not run in time to report
            // anything.
            const std::shared_ptr<int> marker(new int(0), [&freedOn](const int* value) {
                freedOn = QThread::currentThread();
                delete value;
            });
            // All 5000 rows share one marker, so the thread recorded is the one that destroyed the
            // last row.
            model->setRecords(QList<TrackedRow>(5000, TrackedRow{QStringLiteral("x"), marker}));
        }
        if (step == u"replace") {
            // The new row has no marker, so nothing in the replacement keeps the old one alive.
            model->setRecords({TrackedRow{QStringLiteral("y"), {}}});
            QCOMPARE(model->count(), 1);
        } else if (step == u"clear") {
            model->clear();
            QCOMPARE(model->count(), 0);
        } else {
            model.reset();
        }
        // Freeing happens at some later moment on the other thread, so the test waits for it
        // before comparing threads.
        QTRY_VERIFY(freedOn.load() != nullptr);
        QVERIFY(freedOn.load() != QThread::currentThread());
    }

    // A quarter pixel short still counts as the end, a whole pixel does not. The slack absorbs
    // fractional scroll positions, and not-a-number must never pass for the end.
    void atEnd_data() {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("end");
        QTest::newRow("exact") << 500.0 << 500.0 << true;
        QTest::newRow("one pixel short") << 499.0 << 500.0 << false;
        QTest::newRow("rounding") << 499.75 << 500.0 << true;
        QTest::newRow("not a number") << qQNaN() << 500.0 << false;
    }
    void atEnd() {
        QFETCH(double, offset);
        QFETCH(double, max);
        QFETCH(bool, end);
        QCOMPARE(RecordListModelBase::atEnd(offset, max), end);
    }
};

QTEST_MAIN(TstRecordListModel)
#include "tst_record_list_model.moc"

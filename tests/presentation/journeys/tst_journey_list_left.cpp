// A drop-down list of a page is opened while a screen reader listens, then the page is left: with
// the list still open, and after the list was opened and closed by keys. The page goes, and the
// app lives on with a tree the reader can walk. Every drop-down of the app is reached: those of
// the pages and the one in the catalogue's filter sheet.

#include "accessible_nodes.h"
#include "screen_reader.h"
#include "screens_walk.h"

#include "routes/navigator.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

#include <memory>
#include <tuple>

using namespace velmora;

namespace {

// The drop-downs on screen, pages and open sheets alike, in the order they stand.
void comboBoxes(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item || !item->isVisible())
        return;
    if (item->inherits("QQuickComboBox"))
        found.append(item);
    for (QQuickItem* child : item->childItems())
        comboBoxes(child, found);
}

QObject* listOf(QQuickItem* combo) {
    return combo->property("popup").value<QObject*>();
}

bool listOpen(QQuickItem* combo) {
    QObject* list = listOf(combo);
    return list && list->property("opened").toBool();
}

bool listClosed(QQuickItem* combo) {
    QObject* list = listOf(combo);
    return list && !list->property("visible").toBool();
}

// Every node the reader reaches, each one read as it reads it.
int readTree(QQuickWindow& window) {
    const QList<QAccessibleInterface*> nodes =
        accessibleNodes(QAccessible::queryAccessibleInterface(&window));
    for (QAccessibleInterface* node : nodes) {
        (void)node->text(QAccessible::Name);
        (void)node->state();
    }
    return int(nodes.size());
}

} // namespace

class TstJourneyListLeft : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenReader> m_reader;
    std::unique_ptr<journey::RouteWalk> m_routes;

    JourneyApp& app() { return m_routes->app(); }

    // The route, with the sheet `opener` opens when it names one.
    bool open(const QString& route, const QString& opener) {
        m_routes->reopen(route);
        if (opener.isEmpty())
            return app().route() == route;
        return app().click(opener) && QTest::qWaitFor([this] {
                   QList<QQuickItem*> found;
                   comboBoxes(app().window().contentItem(), found);
                   return !found.isEmpty();
               });
    }

private Q_SLOTS:
    void initTestCase() {
        m_reader = std::make_unique<ScreenReader>();
        m_routes = std::make_unique<journey::RouteWalk>(QSize(1280, 800));
        QVERIFY(m_routes->started());
    }
    void cleanupTestCase() {
        m_routes.reset();
        m_reader.reset();
    }

    void pageLeftAfterItsList_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<int>("count");
        // The drop-downs each place shows once its data is in (the faculty and programme lists
        // of edit profile come after the profile has filled the form).
        const QList<std::tuple<QString, QString, int>> places{
            {QStringLiteral("/edit-profile"), QString(), 4},
            {QStringLiteral("/auth-register"), QString(), 1},
            {QStringLiteral("/search"), QStringLiteral("filterChip"), 1},
        };
        for (const auto& [route, opener, count] : places) {
            QTest::addRow("%s list left open", qPrintable(route))
                << route << opener << false << count;
            QTest::addRow("%s list opened and closed by keys", qPrintable(route))
                << route << opener << true << count;
        }
    }
    void pageLeftAfterItsList() {
        QFETCH(QString, route);
        QFETCH(QString, opener);
        QFETCH(bool, byKeys);
        QFETCH(int, count);
        QList<QQuickItem*> boxes;
        const auto allShown = [&] {
            boxes.clear();
            comboBoxes(app().window().contentItem(), boxes);
            return boxes.size() == count;
        };
        for (int i = 0; i < count; ++i) {
            QVERIFY(open(route, opener));
            QVERIFY2(QTest::qWaitFor(allShown),
                     qPrintable(QStringLiteral("%1 drop-downs on screen").arg(boxes.size())));
            QPointer<QQuickItem> combo = boxes.at(i);
            const QString what = combo->objectName();
            if (!combo->isEnabled())
                continue;
            if (byKeys) {
                combo->forceActiveFocus(Qt::TabFocusReason);
                app().pressKey(Qt::Key_Space);
                QTRY_VERIFY2(listOpen(combo), qPrintable(what));
                QVERIFY(readTree(app().window()) > 0);
                app().pressKey(Qt::Key_Up);
                app().pressKey(Qt::Key_Return);
                QTRY_VERIFY2(listClosed(combo), qPrintable(what));
            } else {
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
                QVERIFY(iface && iface->actionInterface());
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QTRY_VERIFY2(listOpen(combo), qPrintable(what));
                QVERIFY(readTree(app().window()) > 0);
            }

            QPointer<QQuickItem> page = Navigator::global().currentPage();
            m_routes->reopen(QStringLiteral("/"));
            QTRY_VERIFY2(!page, qPrintable(what));
            QTRY_VERIFY2(!combo, qPrintable(what));
            QCOMPARE(app().route(), QStringLiteral("/"));
            QVERIFY2(readTree(app().window()) > 1, qPrintable(what));
            QVERIFY(app().waitForFrame());
        }
    }
};

QTEST_MAIN(TstJourneyListLeft)
#include "tst_journey_list_left.moc"

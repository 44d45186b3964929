// What a member who hears the app through a screen reader can do with its sheets and its
// question cards, by the reader's actions alone: every sheet without a button of its own that
// closes it has a close button "Tutup" he can press, Escape closes the payment-method sheet and
// nothing more (the package stays chosen, no order is sent), each question card reads
// expanded or collapsed, changed by his press, and leaving a reader says nothing empty.

#include "accessible_nodes.h"
#include "screen_reader.h"
#include "screens_walk.h"

#include "routes/navigator.h"
#include "utils/detached_task.h"

#include <QAccessible>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace velmora;

namespace {

QString objectNameOf(QAccessibleInterface* node) {
    return node->object() ? node->object()->objectName() : QString();
}

// The reachable nodes whose object is called `objectName`.
QList<QAccessibleInterface*> nodesNamed(QQuickWindow& window, const QString& objectName) {
    QList<QAccessibleInterface*> found;
    for (QAccessibleInterface* node :
         accessibleNodes(QAccessible::queryAccessibleInterface(&window))) {
        if (objectNameOf(node) == objectName)
            found.append(node);
    }
    return found;
}

QAccessibleInterface* nodeNamed(QQuickWindow& window, const QString& objectName) {
    const QList<QAccessibleInterface*> found = nodesNamed(window, objectName);
    return found.size() == 1 ? found.constFirst() : nullptr;
}

bool press(QAccessibleInterface* node) {
    QAccessibleActionInterface* actions = node ? node->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace

class TstScreensReaderActions : public QObject {
    Q_OBJECT
    std::unique_ptr<journey::RouteWalk> m_routes;

    JourneyApp& app() { return m_routes->app(); }
    QQuickWindow& window() { return app().window(); }

private Q_SLOTS:
    void initTestCase() {
        m_routes = std::make_unique<journey::RouteWalk>(QSize(1280, 800));
        QVERIFY(m_routes->started());
    }
    void cleanupTestCase() { m_routes.reset(); }

    void sheetCloses_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("payment method, Tutup") << "/buy-token"
                                               << "paket0"
                                               << "Tutup";
        QTest::newRow("payment method, Escape") << "/buy-token"
                                                << "paket0"
                                                << "Escape";
        QTest::newRow("starred pages, Tutup") << "/read"
                                              << "starredPages"
                                              << "Tutup";
        QTest::newRow("book info, Tutup") << "/read"
                                          << "readInfo"
                                          << "Tutup";
    }
    void sheetCloses() {
        QFETCH(QString, route);
        QFETCH(QString, opener);
        QFETCH(QString, closeBy);
        ScreenReader reader;
        m_routes->reopen(route);
        QTRY_VERIFY(nodeNamed(window(), opener));
        const qsizetype orders = app().service().count("POST", QStringLiteral("/topup"));
        QVERIFY(press(nodeNamed(window(), opener)));

        // The sheet alone is in the tree, with one close button named "Tutup".
        QAccessibleInterface* close = nullptr;
        QTRY_VERIFY((close = nodeNamed(window(), QStringLiteral("sheetClose"))));
        QCOMPARE(close->role(), QAccessible::Button);
        QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Tutup"));
        QVERIFY(nodesNamed(window(), opener).isEmpty());

        if (closeBy == QLatin1String("Escape"))
            app().pressKey(Qt::Key_Escape);
        else
            QVERIFY(press(close));
        QTRY_VERIFY(nodesNamed(window(), QStringLiteral("sheetClose")).isEmpty());
        QTRY_VERIFY(nodeNamed(window(), opener));
        QCOMPARE(app().route(), route);
        if (route == QLatin1String("/buy-token")) {
            // Closed without a choice of method: no order, and the package is still the one
            // the member picked.
            QCOMPARE(app().service().count("POST", QStringLiteral("/topup")), orders);
            QVERIFY(nodeNamed(window(), opener)->state().selected);
            QVERIFY(!nodeNamed(window(), QStringLiteral("paket1"))->state().selected);
        }
        QAccessible::setActive(false);
    }

    // A reader whose page turn was spoken is left by its close button: the pages it tears down
    // show no notification on their way out, which a screen reader would speak unnamed.
    void leavingReader_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("close");
        QTest::newRow("sample") << "/read"
                                << "readClose";
        QTest::newRow("collection") << "/read-collection"
                                    << "appBarBack";
    }
    void leavingReader() {
        QFETCH(QString, route);
        QFETCH(QString, close);
        ScreenReader reader;
        m_routes->reopen(QStringLiteral("/"));
        startDetached(Navigator::global().toNamed(route, m_routes->argumentOf(route)),
                      "Opening a reader");
        QTRY_COMPARE(app().route(), route);
        const QPointer<QQuickItem> page = Navigator::global().currentPage();
        QTRY_VERIFY_WITH_TIMEOUT(
            app().item(QStringLiteral("pdfPageView")) &&
                app().item(QStringLiteral("pdfPageView"))->property("currentPageDrawn").toBool(),
            20000);
        app().pressKey(Qt::Key_Home);
        ScreenReader::notificationsShown().clear();
        app().pressKey(Qt::Key_Right);
        QTRY_VERIFY(!ScreenReader::notificationsShown()
                         .filter(QRegularExpression(QStringLiteral("^Halaman 2 dari \\d+$")))
                         .isEmpty());

        QVERIFY(press(nodeNamed(window(), close)));
        QTRY_COMPARE(app().route(), QStringLiteral("/"));
        QTRY_VERIFY(!page);
        QVERIFY2(!ScreenReader::notificationsShown().contains(QString()),
                 qPrintable(ScreenReader::notificationsShown().join(QStringLiteral(" | "))));
        QAccessible::setActive(false);
    }

    // The question cards, pressed by the reader in turn: the pressed card opens or closes, and
    // at most one is open. Each card that opens or closes is heard doing so (a state change of
    // its expanded state; each card's own changes in the order they came).
    void questionCards_data() {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<int>("open");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("none pressed") << QList<int>{} << -1 << QStringList{};
        QTest::newRow("first opened") << QList<int>{0} << 0 << QStringList{"faq_0 expanded"};
        QTest::newRow("first opened and closed")
            << QList<int>{0, 0} << -1 << QStringList{"faq_0 expanded", "faq_0 collapsed"};
        QTest::newRow("first, then second")
            << QList<int>{0, 1} << 1
            << QStringList{"faq_0 expanded", "faq_0 collapsed", "faq_1 expanded"};
    }
    void questionCards() {
        QFETCH(QList<int>, presses);
        QFETCH(int, open);
        QFETCH(QStringList, heard);
        ScreenReader reader;
        m_routes->reopen(QStringLiteral("/faq"));
        QTRY_VERIFY(nodeNamed(window(), QStringLiteral("faq_1")));
        const auto card = [this](int index) {
            return nodeNamed(window(), QStringLiteral("faq_%1").arg(index));
        };
        ScreenReader::changes().clear();
        for (const int index : std::as_const(presses))
            QVERIFY(press(card(index)));
        QStringList changes;
        for (const ScreenReader::Change& change : std::as_const(ScreenReader::changes())) {
            if (change.type == QAccessible::StateChanged && change.changed.expanded)
                changes.append(change.object->objectName() + (change.state.expanded
                                                                  ? QStringLiteral(" expanded")
                                                                  : QStringLiteral(" collapsed")));
        }
        // Cards that close and open on one press may be heard in either order.
        std::stable_sort(changes.begin(), changes.end(), [](const QString& a, const QString& b) {
            return a.section(u' ', 0, 0) < b.section(u' ', 0, 0);
        });
        QCOMPARE(changes, heard);
        for (int index = 0; index < 2; ++index) {
            const QAccessible::State state = card(index)->state();
            QVERIFY(state.expandable);
            QCOMPARE(bool(state.expanded), index == open);
            QCOMPARE(bool(state.collapsed), index != open);
        }
        QAccessible::setActive(false);
    }
};

QTEST_MAIN(TstScreensReaderActions)
#include "tst_screens_reader_actions.moc"

// Where the keyboard goes as pages are covered, shown again and dropped, and as a page's modal
// popup opens, closes (its exit transition running) and is destroyed while it closes.

#include "routes/page_keys.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace velmora;

namespace {

// A page with two fields and a modal popup that takes a while to leave.
constexpr char kPage[] = R"(
import QtQuick
import QtQuick.Controls
FocusScope {
    TextField { objectName: "first" }
    TextField { objectName: "second"; y: 60 }
    Popup {
        objectName: "popup"
        modal: true
        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 1 } }
        exit: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 5000 } }
        contentItem: Item { objectName: "popupContent" }
    }
}
)";

// The object name of the item that holds the keyboard, or of its nearest named ancestor.
QString focusName(QQuickWindow& window) {
    // Focus may sit on an unnamed inner item, so the walk climbs until it meets a name. An empty
    // result means that nothing on the way up is named or that no item has the focus; the
    // "dropped" row expects this.
    for (QQuickItem* item = window.activeFocusItem(); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            return item->objectName();
    }
    return {};
}

} // namespace

// The test framework runs init and cleanup around every data row, so a row cannot inherit focus or
// popup state from the one before.
class TstPageKeys : public QObject {
    Q_OBJECT

    QQmlEngine engine;
    // Declared after the engine and therefore destroyed before it.
    std::unique_ptr<QQuickWindow> window;
    QPointer<QQuickItem> pageA;
    QPointer<QQuickItem> pageB;
    // Becomes null when the "destroy" step deletes the popup, so no step may use it after that.
    QPointer<QObject> popup;

    QQuickItem* makePage(const QString& name) {
        QQmlComponent component(&engine);
        component.setData(kPage, QUrl());
        auto* page = qobject_cast<QQuickItem*>(component.create());
        if (!page)
            qWarning() << component.errorString();
        page->setObjectName(name);
        // The content item becomes the owner here, while the next call places the page in the
        // visual scene; neither call implies the other.
        page->setParent(window->contentItem());
        page->setParentItem(window->contentItem());
        page->setSize(QSizeF(300, 300));
        return page;
    }

    // Searches the whole object tree below the page and returns null when no item has the name.
    QQuickItem* child(QQuickItem* page, const QString& name) {
        return page->findChild<QQuickItem*>(name);
    }

private Q_SLOTS:
    void init() {
        window = std::make_unique<QQuickWindow>();
        window->resize(300, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // An item gets active focus only in an active window, so the focus checks would fail
        // without this and the wait after it.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pageA = makePage(QStringLiteral("pageA"));
        pageB = makePage(QStringLiteral("pageB"));
        pageB->setVisible(false);
        // Looked up as a plain QObject because a Popup is not an Item.
        popup = pageA->findChild<QObject*>(QStringLiteral("popup"));
        QVERIFY(popup);
    }
    void cleanup() {
        // Pages go before the window that holds them. Deleting a null pointer is harmless if a
        // page was not made.
        delete pageA.data();
        delete pageB.data();
        window.reset();
    }

    void keysFollowWhatIsShown_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("focused");    // the named item holding the keyboard after them
        QTest::addColumn<bool>("pageEnabled");   // the first page's
        QTest::addColumn<bool>("keysReachPage"); // a key typed in the first page's second field
        // In these rows the first page ends up disabled; in the popup rows below it stays enabled,
        // yet still must not receive keys while the popup is open.
        QTest::newRow("covered") << QStringList{"cover"} << "pageB" << false << false;
        // Expecting "second" and not "first" shows that the focus returns to the field that had
        // it, not simply to the page's first field.
        QTest::newRow("shown again")
            << QStringList{"cover", "showAgain"} << "second" << true << true;
        QTest::newRow("dropped") << QStringList{"drop"} << "" << false << false;
        QTest::newRow("popup opening") << QStringList{"open"} << "popupContent" << true << false;
        // The page must have its keys back while the popup is still fading out, not only after it
        // has gone.
        QTest::newRow("popup closing") << QStringList{"open", "close"} << "second" << true << true;
        QTest::newRow("popup closed")
            << QStringList{"open", "close", "closed"} << "second" << true << true;
        QTest::newRow("popup destroyed while closing")
            << QStringList{"open", "close", "destroy"} << "second" << true << true;
        // Guards against a popup being handled only the first time it opens.
        QTest::newRow("popup opens again")
            << QStringList{"open", "close", "closed", "open"} << "popupContent" << true << false;
    }

    void keysFollowWhatIsShown() {
        QFETCH(QStringList, steps);
        QFETCH(QString, focused);
        QFETCH(bool, pageEnabled);
        QFETCH(bool, keysReachPage);
        PageKeys keys;
        keys.show(pageA);
        QQuickItem* second = child(pageA, QStringLiteral("second"));
        // Chooses the field whose focus must be restored after the steps.
        second->forceActiveFocus();
        QTRY_COMPARE(focusName(*window), QStringLiteral("second"));

        for (const QString& step : steps) {
            if (step == QLatin1String("cover")) {
                // The old page is covered while it is still visible, and the new one is passed to
                // show() only once it has been made visible.
                keys.cover(pageA);
                pageA->setVisible(false);
                pageB->setVisible(true);
                keys.show(pageB);
            } else if (step == QLatin1String("showAgain")) {
                keys.drop(pageB);
                pageB->setVisible(false);
                pageA->setVisible(true);
                keys.show(pageA);
            } else if (step == QLatin1String("drop")) {
                keys.drop(pageA);
            } else if (step == QLatin1String("open")) {
                QMetaObject::invokeMethod(popup, "open");
                QTRY_VERIFY(popup->property("opened").toBool());
            } else if (step == QLatin1String("close")) {
                QMetaObject::invokeMethod(popup, "close");
                // The exit transition lasts 5000 ms, so the steps that follow act on a popup that
                // is closing but not yet closed.
                QVERIFY(popup->property("visible").toBool()); // still leaving
            } else if (step == QLatin1String("closed")) {
                // The exit alone takes as long as the default five-second timeout, so a longer one
                // is needed.
                QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), 10000);
            } else if (step == QLatin1String("destroy")) {
                // Cuts the exit transition short: the popup never reports a normal end of closing,
                // and the page must get its keys back all the same.
                delete popup.data();
            }
        }

        // Polled, since the focus may move only once the event loop runs.
        QTRY_COMPARE(focusName(*window), focused);
        QCOMPARE(pageA->isEnabled(), pageEnabled);
        // Tab may bring the focus back into the page under a popup: its keys still go nowhere.
        second->forceActiveFocus();
        QTest::keyClick(window.get(), Qt::Key_X);
        // The field starts empty, so one key typed gives exactly "x", and a blocked key leaves an
        // empty string.
        QCOMPARE(second->property("text").toString(),
                 keysReachPage ? QStringLiteral("x") : QString());
    }
};

QTEST_MAIN(TstPageKeys)
#include "tst_page_keys.moc"

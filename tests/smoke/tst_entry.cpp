/*
 * Runs the application's entry function with a real QML engine and window, then checks the state
 * it leaves behind. The steps form one sequence: appMain fills the global registry and navigator,
 * the opened page is taken from the navigator, and that same page then serves for the resizing and
 * theme checks.
 */
#include "platform/screen_guard.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "shared/wishlist/wishlist_controller.h"
#include "storage/book_file_service.h"
#include "theme/theme_controller.h"
#include "velmora_app.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace velmora;

class TstEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the test slots, so standard paths already point to test locations when
    // appMain starts its services.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void entryPutsTheSharedServicesInPlaceAndOpensSplash() {
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(1280, 800);
        QVERIFY(velmora::appMain(engine, window));

        Registry& registry = Registry::global();
        QVERIFY(registry.isCreated<ThemeController>());
        QVERIFY(registry.isCreated<ScreenGuard>());
        QVERIFY(registry.isCreated<BookFileService>());
        QVERIFY(registry.isCreated<LibraryContext>());
        QVERIFY(registry.isCreated<MemberSession>());
        QVERIFY(registry.isRegistered<WishlistController>());
        // Registered but not yet created: the wishlist controller is built on first lookup. The
        // check above is needed as well, since this one would also pass if it had never been
        // registered.
        QVERIFY(!registry.isCreated<WishlistController>());

        Navigator& navigator = Navigator::global();
        QCOMPARE(navigator.routeNames(), QStringList{"/splash"});
        QQuickItem* page = navigator.currentPage();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->property("routeName").toString(), QStringLiteral("/splash"));
        window.show(); // the page follows the window's size
        QTRY_COMPARE(page->size(), QSizeF(1280, 800));
        window.resize(500, 700);
        QTRY_COMPARE(page->size(), QSizeF(500, 700));

        // Stock controls on the pages follow the theme through the Material style. A stock label
        // is put on the page: the real pages need not hold one.
        QQmlComponent probe(&engine);
        probe.setData("import QtQuick.Controls\nLabel { text: \"x\" }", QUrl());
        // A QML error makes create() return null, which the next check catches.
        auto* label = qobject_cast<QQuickItem*>(probe.create());
        QVERIFY(label);
        // Both parents are needed: the QObject parent deletes the label with the page, while the
        // item parent puts it in the visual tree, where it inherits the page's Material theme.
        label->setParent(page);
        label->setParentItem(page);
        ThemeController& theme = registry.find<ThemeController>();
        // Setting light first gives a known start, so the later switch to dark is a real change
        // whatever theme was active.
        theme.setDark(false);
        QTRY_COMPARE(label->property("color").value<QColor>(), AppColors::light().textPrimary);
        theme.setDark(true);
        QTRY_COMPARE(label->property("color").value<QColor>(), AppColors::dark().textPrimary);
    }
};

QTEST_MAIN(TstEntry)
#include "tst_entry.moc"

/*
 * Exercises the route table, start-up bindings, QML pages and navigator together, with real QML
 * engines where pages or scripts take part. A typical case opens routes by name, then looks at the
 * current page, the result handed back, or the controllers the registry still holds. Several tests
 * share the process-wide registry, so it is emptied after each one. Removed objects are deleted
 * through posted events, so a test that asserts an object is gone first delivers those events by
 * hand.
 */
#include "app_bindings.h"
#include "app_routes.h"
#include "platform/screen_guard.h"
#include "presentation/profile/controller/profile_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "shared/collection/collection_controller.h"
#include "shared/wishlist/wishlist_controller.h"
#include "storage/book_file_service.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

// Routes "/one" and "/two" over the same page, built in a shown window.
struct TwoRoutes {
    // Members are destroyed in reverse order: the navigator goes first, then the window that hosts
    // its pages, then the engine that built them, and the folder with the QML file last.
    QTemporaryDir dir;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<Navigator> navigator;

    explicit TwoRoutes(const QByteArray& pageQml) {
        QFile file(dir.filePath("Page.qml"));
        if (file.open(QIODevice::WriteOnly))
            file.write(pageQml);
        // Closing flushes the text to disk, since the engine reads the page by its URL and not
        // through this object.
        file.close();
        const QUrl page = QUrl::fromLocalFile(file.fileName());
        window.resize(400, 640);
        // Both entries have a null binding and no guards, so opening either route does nothing but
        // build the page. Sharing one URL still gives two separate page instances, each with its
        // own properties.
        navigator = std::make_unique<Navigator>(
            Registry::global(), QList<RouteEntry>{RouteEntry{"/one", page, nullptr, {}},
                                                  RouteEntry{"/two", page, nullptr, {}}});
        // Pages are built inside the window's content item, which puts them in a scene where
        // popups can open and keys can arrive. This must come before the first route is opened.
        navigator->attach(&engine, window.contentItem());
        window.show();
    }
};

} // namespace

class TstAppRoutes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Runs once before the first test, so paths asked for later through QStandardPaths resolve
        // to test locations.
        QStandardPaths::setTestModeEnabled(true);
    } // the start-up sweeps stay in test folders

    void cleanup() {
        // Clearing comes before the flush so that deletions it queues are delivered by the next
        // line and do not leak into the following test. A null receiver means all objects of this
        // thread.
        Registry::global().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Adding, removing or moving a route in the table means editing these lists too, as the order
    // is compared as well.
    void tableHoldsEveryRouteWithItsBindingAndGuard() {
        const QStringList names{
            "/splash",
            "/offline",
            "/offline-read",
            "/update",
            "/auth-library",
            "/auth-cari-kode",
            "/peminat",
            "/auth-user",
            "/auth-register",
            "/",
            "/index",
            "/statistik",
            "/buku-saya",
            "/token",
            "/buy-token",
            "/topup-detail",
            "/highlight",
            "/search",
            "/books",
            "/book",
            "/read",
            "/read-collection",
            "/category",
            "/recommendation",
            "/wishlist",
            "/profile",
            "/edit-profile",
            "/kategori-minat",
            "/reset-password",
            "/faq",
            "/hapus-akun",
            "/about-app",
            "/about-library",
            "/transaksi-digital",
            "/transaksi-fisik",
        };
        const QStringList withoutBinding{"/update", "/topup-detail", "/highlight", "/profile",
                                         "/about-app"};
        const QStringList guarded{"/buy-token", "/topup-detail"};

        const QList<RouteEntry>& routes = AppRoutes::pages();
        QStringList actual;
        for (const RouteEntry& route : routes) {
            actual << route.name;
            // Comparing two booleans catches both mistakes: "/profile" must have a null binding,
            // while "/faq", absent from the list, must have one.
            QCOMPARE(route.binding == nullptr, withoutBinding.contains(route.name));
            // The exact count matters: "/buy-token" must have one guard, and "/splash" must have
            // zero.
            QCOMPARE(route.guards.size(), guarded.contains(route.name) ? 1 : 0);
        }
        // Comparing whole lists fails on a missing, extra, duplicated or misplaced name.
        QCOMPARE(actual, names);
    }

    void everyPageLoads() {
        QQmlEngine engine;
        // Lets the engine find QML modules that are compiled into the application's resources.
        engine.addImportPath("qrc:/");
        for (const RouteEntry& route : AppRoutes::pages()) {
            QQmlComponent component(&engine, route.page);
            std::unique_ptr<QObject> page(component.create());
            // create() returns null on a load error and the cast returns null for a root that is
            // not an Item, so one check covers both. The route name is in the message because the
            // loop stops at the first failure.
            QVERIFY2(qobject_cast<QQuickItem*>(page.get()),
                     qPrintable(route.name + ": " + component.errorString()));
        }
    }

    // Separates two lifetimes: services created by the start-up binding survive a change of route,
    // while a shared controller made under a route leaves with it and can be made again.
    void sharedControllersAreMadeAgainAfterTheirRouteLeaves() {
        Registry& registry = Registry::global();
        AppBindings().dependencies();
        // These four must exist as soon as the binding has run; the two controllers below are only
        // registered, and the wishlist one must not be built before somebody asks for it.
        QVERIFY(registry.isCreated<BookFileService>());
        QVERIFY(registry.isCreated<ScreenGuard>());
        QVERIFY(registry.isCreated<LibraryContext>());
        QVERIFY(registry.isCreated<MemberSession>());
        QVERIFY(registry.isRegistered<WishlistController>());
        QVERIFY(registry.isRegistered<CollectionController>());
        QVERIFY(!registry.isCreated<WishlistController>());

        Navigator navigator(registry, AppRoutes::pages());
        // No host is attached, so only the route stack and the bindings are at work here. A
        // current route is needed first, because a controller made by a lookup belongs to the
        // route current at that moment.
        navigator.offAllNamed("/splash");
        // QPointer turns null when its object is destroyed, which lets the checks below tell
        // deleted objects from surviving ones without touching freed memory.
        QPointer<WishlistController> first = &registry.find<WishlistController>();
        QPointer<ScreenGuard> guard = &registry.find<ScreenGuard>();
        QPointer<BookFileService> books = &registry.find<BookFileService>();
        QPointer<LibraryContext> library = &registry.find<LibraryContext>();
        QPointer<MemberSession> member = &registry.find<MemberSession>();
        navigator.offAllNamed("/auth-library");
        // Without this flush the old controller could still be waiting for deletion and the null
        // check would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(!guard.isNull());
        QVERIFY(!books.isNull());
        QVERIFY(!library.isNull());
        QVERIFY(!member.isNull());
        // This lookup would throw if the registration had left together with the first instance;
        // instead a new controller is made.
        WishlistController& second = registry.find<WishlistController>();
        // Start-up is a coroutine that may finish later, so the check runs the event loop until it
        // is done or times out.
        QTRY_VERIFY(second.initialized());
    }

    void qmlOpensRoutesAndGetsTheirResult() {
        Navigator& navigator = Navigator::global(); // no pages are built: no host is attached here
        // Puts a route at the bottom of the stack, so that back() later has something to return
        // to.
        navigator.offAllNamed("/splash");
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQmlComponent component(&engine);
        component.setData(R"(import QtQml
import Velmora
QtObject {
    property var result: "none"
    property string missing
    function open() { Navigator.toNamed("/update", {"a": 1}).then(function(value) { result = value }) }
    function lookUp() { try { Registry.find("NoSuchController") } catch (e) { missing = e.message } }
})",
                          QUrl());
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        // The call is direct, as the object lives in this thread, so the route has already changed
        // when it returns.
        QMetaObject::invokeMethod(probe.get(), "open");
        QCOMPARE(navigator.currentRoute(), QStringLiteral("/update"));
        QCOMPARE(navigator.arguments().toMap().value("a").toInt(), 1);
        // The value given to back() travels through the promise to the QML callback, which runs
        // from the event loop; hence the polling below. The initial "none" converts to 0, so
        // reading 5 proves that the callback ran.
        navigator.back(QVariant(5));
        QTRY_COMPARE(probe->property("result").toInt(), 5);

        // A failed lookup must reach QML as a catchable JavaScript error whose message names the
        // type, not as an ended process.
        QMetaObject::invokeMethod(probe.get(), "lookUp");
        QVERIFY(probe->property("missing").toString().contains("NoSuchController"));
    }

    void popupsOfAPageThatLeavesAreClosed() {
        // The alias makes the popup readable from C++ as a property of the page.
        TwoRoutes routes(R"(import QtQuick
import QtQuick.Controls
Item {
    property alias sheet: sheet
    Popup { id: sheet; width: 100; height: 100 }
})");
        Navigator& navigator = *routes.navigator;

        navigator.offAllNamed("/one");
        QObject* first = navigator.currentPage()->property("sheet").value<QObject*>();
        QMetaObject::invokeMethod(first, "open");
        QTRY_VERIFY(first->property("visible").toBool());
        auto covered = navigator.toNamed("/two"); // covered: its sheet closes
        QTRY_VERIFY(!first->property("visible").toBool());

        // This is the sheet of the second page instance, not the one closed above.
        QObject* second = navigator.currentPage()->property("sheet").value<QObject*>();
        QMetaObject::invokeMethod(second, "open");
        QTRY_VERIFY(second->property("visible").toBool());
        QPointer<QObject> watched = second;
        navigator.back(); // removed: its sheet closes at once, before the page is deleted
        // The event loop has not run since back(), so the page's deletion is still pending and the
        // next line can read the popup.
        QVERIFY(!watched.isNull());
        // "opened" is checked instead of "visible" because it turns false as soon as closing
        // begins, while "visible" stays true during an exit transition.
        QVERIFY(!second->property("opened").toBool());
        // The opener of "/two" gets its (empty) result from the event loop.
        QTRY_VERIFY(covered.isReady());
    }

    // Keys reach only the page a member sees: not one under another page, not one under its own
    // modal popup; back on top (or with the popup closed) it has its focus again.
    void coveredPageGetsNoKeys_data() {
        QTest::addColumn<bool>("byPopup");
        QTest::newRow("under another page") << false;
        QTest::newRow("under its modal popup") << true;
    }
    void coveredPageGetsNoKeys() {
        QFETCH(bool, byPopup);
        // The navigator has to set routeName before Component.onCompleted runs, as that value
        // decides which instance takes the focus. The second page does not ask for it, so a key
        // reaching either page there would be a leak.
        TwoRoutes routes(R"(import QtQuick
import QtQuick.Controls
Item {
    id: page
    property string routeName
    property int presses: 0
    property alias sheet: sheet
    Item {
        id: target
        width: 10
        height: 10
        Keys.onReturnPressed: page.presses++
        // Only the first page asks for the focus.
        Component.onCompleted: if (page.routeName === "/one") forceActiveFocus()
    }
    Popup { id: sheet; modal: true; width: 100; height: 100 }
})");
        Navigator& navigator = *routes.navigator;
        QQuickWindow& window = routes.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        navigator.offAllNamed("/one");
        QPointer<QQuickItem> first = navigator.currentPage();
        // The key goes to the window, which passes it to the item with active focus; a count of 1
        // shows that the first page holds it.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(first->property("presses").toInt(), 1);

        QObject* sheet = first->property("sheet").value<QObject*>();
        if (byPopup) {
            QMetaObject::invokeMethod(sheet, "open");
            QTRY_VERIFY(sheet->property("visible").toBool());
        } else {
            auto covered = navigator.toNamed("/two");
            Q_UNUSED(covered);
        }
        QTest::keyClick(&window, Qt::Key_Return);
        // Still 1: the second Return came while the page was covered and must not be counted.
        QCOMPARE(first->property("presses").toInt(), 1);

        if (byPopup) {
            QMetaObject::invokeMethod(sheet, "close");
            QTRY_VERIFY(!sheet->property("visible").toBool());
        } else {
            // The page on top has its own counter, which must be 0 because nothing in it asked for
            // the focus.
            QCOMPARE(navigator.currentPage()->property("presses").toInt(), 0);
            navigator.back();
        }
        // A disabled item receives no keys, so the page must be enabled again before the last
        // press.
        QTRY_VERIFY(first->isEnabled());
        QTest::keyClick(&window, Qt::Key_Return);
        // One press before covering, none during it and one after it make 2.
        QCOMPARE(first->property("presses").toInt(), 2);
    }

    void pageGetsItsArgumentsAndController() {
        QTemporaryDir dir;
        QFile file(dir.filePath("ProbePage.qml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(import QtQuick
import Velmora
Item {
    property string routeName
    property var routeArguments
    readonly property ProfileController controller: Registry.find("ProfileController")
    readonly property string seen: routeName + " " + routeArguments.id
})");
        file.close();

        Registry& registry = Registry::global();
        // The registration must exist before the page is built, because the page looks the
        // controller up in a property binding. Being lazy, the controller is made by that lookup,
        // while "/probe" is current.
        registry.lazyPut<ProfileController>();
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        // Engine and host are declared before the navigator, so both outlive it.
        QQuickItem host;
        host.setSize(QSizeF(300, 200));
        QFile other(dir.filePath("OtherPage.qml"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("import QtQuick\nItem {}\n");
        other.close();
        Navigator navigator(
            registry, {RouteEntry{"/probe", QUrl::fromLocalFile(file.fileName()), nullptr, {}},
                       RouteEntry{"/other", QUrl::fromLocalFile(other.fileName()), nullptr, {}}});
        navigator.attach(&engine, &host);

        navigator.offAllNamed("/probe", QVariantMap{{"id", 9}});
        QQuickItem* page = navigator.currentPage();
        QVERIFY(page);
        // The page joins its route name and the "id" argument, so "/probe" and 9 give "/probe 9".
        QCOMPARE(page->property("seen").toString(), QStringLiteral("/probe 9"));
        QCOMPARE(page->size(), host.size());
        QPointer<QObject> controller = page->property("controller").value<QObject*>();
        // QML and C++ lookups must yield the same instance.
        QCOMPARE(controller.data(), &registry.find<ProfileController>());

        navigator.offAllNamed("/other", QVariantMap{{"id", 1}});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(controller.isNull());
        // Registered without the re-creatable flag, the type loses its registration together with
        // its instance.
        QVERIFY(!registry.isRegistered<ProfileController>());
    }
};

QTEST_MAIN(TstAppRoutes)
#include "tst_app_routes.moc"

// The page keys of every reader, as a member uses them: they work the moment the reader opens,
// a tapped bar button does not keep the focus (Space turns the page, it does not press the star
// again), and a closed menu or sheet gives the keys back to the page. The zoom keys of the
// readers and the rules document, the arrows over a zoomed page, the page moves at the book's
// ends, Ctrl+F in a sample, and the page-turn zones pressed by a screen reader.

#include "journey_account.h"

#include "presentation/profile/controller/profile_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "shared/reader/reader_controller_base.h"
#include "shared/reader/reader_route.h"
#include "utils/detached_task.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;

namespace {

ReaderControllerBase* shownReader(JourneyApp& app) {
    for (const char* page : {"readPage", "readCollectionPage", "offlineReadPage"}) {
        if (QQuickItem* item = app.item(QString::fromLatin1(page)))
            return qvariant_cast<ReaderControllerBase*>(item->property("reader"));
    }
    return nullptr;
}

bool pageDrawn(JourneyApp& app) {
    QQuickItem* view = app.item(QStringLiteral("pdfPageView"));
    return view && view->property("currentPageDrawn").toBool();
}

void addReaderRows() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QVariant>("arguments");
    QTest::newRow("/read") << "/read" << QVariant::fromValue(ReaderRoute{.bookId = "buku-1"});
    QTest::newRow("/read-collection")
        << "/read-collection"
        << QVariant::fromValue(ReaderRoute{.bookId = "ba-buku-1", .catalogueId = "buku-1"});
    QTest::newRow("/offline-read") << "/offline-read" << QVariant(QStringLiteral("buku-1"));
}

// Opens the reader of the row, its first page drawn; false when it does not show.
bool openReader(JourneyApp& app, const QString& route, const QVariant& arguments) {
    auto open = [&app](const QString& name, const QVariant& args) {
        startDetached(Navigator::global().toNamed(name, args), "Open the reader");
        return QTest::qWaitFor([&] { return app.route() == name && pageDrawn(app); }, 20000);
    };
    if (route == QLatin1String("/offline-read")) {
        // The online reader keeps the copy the offline one opens.
        if (!open(QStringLiteral("/read"), QVariant::fromValue(ReaderRoute{.bookId = "buku-1"})))
            return false;
        Navigator::global().back();
        if (!QTest::qWaitFor([&app] { return app.stack() == QStringList{QStringLiteral("/")}; }))
            return false;
    }
    return open(route, arguments);
}

// The app started with the reader of the row open on its first page (it reopens where the row
// before left it); nullptr when it does not show.
ReaderControllerBase* openOnFirstPage(JourneyApp& app, const QString& route,
                                      const QVariant& arguments) {
    if (!journey::startSignedIn(app) || !openReader(app, route, arguments))
        return nullptr;
    ReaderControllerBase* reader = shownReader(app);
    if (!reader)
        return nullptr;
    app.pressKey(Qt::Key_Home);
    return QTest::qWaitFor([reader] { return reader->currentPage() == 1; }) ? reader : nullptr;
}

// The rules document of the library page, shown; its view, or nullptr.
QQuickItem* openRulesDocument(JourneyApp& app) {
    startDetached(Navigator::global().toNamed(QStringLiteral("/about-library")),
                  "Open the library page");
    QQuickItem* view = nullptr;
    if (!QTest::qWaitFor([&app] { return app.click(QStringLiteral("lihatTataTertib")); }, 10000))
        return nullptr;
    const bool drawn = QTest::qWaitFor(
        [&] {
            view = app.item(QStringLiteral("tataTertibView"));
            return view && view->property("currentPageDrawn").toBool();
        },
        20000);
    return drawn ? view : nullptr;
}

qreal zoomOf(QQuickItem* view) {
    return view->property("zoom").toReal();
}

qreal scrollOf(QQuickItem* view) {
    return view->property("contentY").toReal();
}

// What the platform's zoom keys are pressed as: with a keypad, and without one (where "+"
// needs Shift, so Ctrl+= zooms in too).
struct ZoomKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int direction; // +1 in, -1 out, 0 back to the fitted size
};

const QList<ZoomKey> kZoomKeys{
    {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, 1},
    {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 1},
    {"keypad Ctrl++", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1},
    {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, -1},
    {"keypad Ctrl+-", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, -1},
    {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 0},
};

// Each zoom key moves the view's zoom its way, and no key takes it past the limits Ctrl+wheel
// keeps (1 to the view's maximum).
void checkZoomKeys(JourneyApp& app, QQuickItem* view) {
    const qreal maxZoom = view->property("maxZoom").toReal();
    QVERIFY(maxZoom > 1);
    for (const ZoomKey& zoomKey : kZoomKeys) {
        // In from the fitted size, out and back from the largest.
        view->setProperty("zoom", zoomKey.direction > 0 ? 1.0 : maxZoom);
        const qreal before = zoomOf(view);
        app.pressKey(zoomKey.key, zoomKey.modifiers);
        if (zoomKey.direction > 0)
            QVERIFY2(zoomOf(view) > before, zoomKey.name);
        else if (zoomKey.direction < 0)
            QVERIFY2(zoomOf(view) < before, zoomKey.name);
        else
            QVERIFY2(qFuzzyCompare(zoomOf(view), 1.0), zoomKey.name);
        // Held down, it stops at the limit.
        for (int i = 0; i < 20; ++i)
            app.pressKey(zoomKey.key, zoomKey.modifiers);
        QVERIFY2(qFuzzyCompare(zoomOf(view), zoomKey.direction > 0 ? maxZoom : 1.0), zoomKey.name);
    }
}

// Down and Up move a zoomed page, and stop at its ends.
void checkScrollKeys(JourneyApp& app, QQuickItem* view) {
    app.pressKey(Qt::Key_Plus, Qt::ControlModifier);
    app.pressKey(Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(view->property("contentHeight").toReal() > view->height());
    for (int i = 0; i < 100; ++i)
        app.pressKey(Qt::Key_Up);
    QCOMPARE(scrollOf(view), 0.0);
    app.pressKey(Qt::Key_Down);
    const qreal down = scrollOf(view);
    QVERIFY(down > 0);
    app.pressKey(Qt::Key_Down);
    QVERIFY(scrollOf(view) > down);
    app.pressKey(Qt::Key_Up);
    QCOMPARE(scrollOf(view), down);
    for (int i = 0; i < 100; ++i)
        app.pressKey(Qt::Key_Down);
    // Within half a pixel of the end counts as there.
    QVERIFY(qAbs(scrollOf(view) - (view->property("contentHeight").toReal() - view->height())) <
            0.5);
}

// A screen reader presses the named item; false when it offers no press action.
bool pressByScreenReader(JourneyApp& app, const QString& name) {
    QQuickItem* item = app.item(name);
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace

class TstJourneyReaderKeys : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private Q_SLOTS:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    }

    void pageKeys_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("star");
        QTest::addColumn<QString>("popupOpener");
        QTest::newRow("/read") << "/read" << QVariant::fromValue(ReaderRoute{.bookId = "buku-1"})
                               << "readStar"
                               << "readInfo";
        QTest::newRow("/read-collection")
            << "/read-collection"
            << QVariant::fromValue(ReaderRoute{.bookId = "ba-buku-1", .catalogueId = "buku-1"})
            << "starToggle"
            << "readerMenu";
        QTest::newRow("/offline-read")
            << "/offline-read" << QVariant(QStringLiteral("buku-1")) << "starToggle"
            << "readerMenu";
    }

    void pageKeys() {
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        QFETCH(QString, star);
        QFETCH(QString, popupOpener);
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        QTRY_VERIFY(Registry::global().find<ProfileController>().profile().has_value());
        QVERIFY(openReader(app, route, arguments));
        ReaderControllerBase* reader = shownReader(app);
        QVERIFY(reader);

        // Nothing clicked yet: the keys turn the pages of the 4-page book (reopened where the
        // row before left it).
        app.pressKey(Qt::Key_Home);
        QTRY_COMPARE(reader->currentPage(), 1);
        struct Turn {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int page;
        };
        const QList<Turn> turns{{Qt::Key_Right, {}, 2},
                                {Qt::Key_End, {}, 4},
                                {Qt::Key_Left, {}, 3},
                                {Qt::Key_Home, {}, 1},
                                {Qt::Key_PageDown, {}, 2},
                                {Qt::Key_PageUp, {}, 1},
                                {Qt::Key_Space, {}, 2},
                                {Qt::Key_Space, {}, 3},
                                {Qt::Key_Space, Qt::ShiftModifier, 2}};
        for (const Turn& turn : turns) {
            app.pressKey(turn.key, turn.modifiers);
            QTRY_COMPARE(reader->currentPage(), turn.page);
        }

        // The star of page 2 (the rows share one database: it may be starred already), then
        // Space: the next page, the star pressed once.
        const bool wasStarred = reader->isCurrentStarred();
        QVERIFY(app.click(star));
        QTRY_COMPARE(reader->isCurrentStarred(), !wasStarred);
        QVERIFY(app.focusedName() != star);
        app.pressKey(Qt::Key_Space);
        QTRY_COMPARE(reader->currentPage(), 3);
        QCOMPARE(reader->starredPagesList().contains(2), !wasStarred);

        // A menu or sheet opened from the bar takes the keys: the page under it neither turns
        // nor zooms. Closed with Escape, it gives them back.
        QVERIFY(app.click(popupOpener));
        QTRY_VERIFY(app.focusedName() != QLatin1String("readerKeys"));
        app.pressKey(Qt::Key_Right);
        app.pressKey(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(reader->currentPage(), 3);
        QCOMPARE(zoomOf(app.item(QStringLiteral("pdfPageView"))), 1.0);
        app.pressKey(Qt::Key_Escape);
        QTRY_COMPARE(app.focusedName(), QStringLiteral("readerKeys"));
        app.pressKey(Qt::Key_Right);
        QTRY_COMPARE(reader->currentPage(), 4);
    }

    void zoomAndScrollKeys_data() {
        addReaderRows();
        QTest::newRow("rules document") << "/about-library" << QVariant();
    }

    // Without a wheel: the zoom keys, then the arrows over the zoomed page.
    void zoomAndScrollKeys() {
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        QQuickItem* view = nullptr;
        if (route == QLatin1String("/about-library")) {
            view = openRulesDocument(app);
        } else {
            QVERIFY(openReader(app, route, arguments));
            view = app.item(QStringLiteral("pdfPageView"));
            // A page that fits does not move, nor turn.
            const int page = shownReader(app)->currentPage();
            app.pressKey(Qt::Key_Down);
            app.pressKey(Qt::Key_Up);
            QCOMPARE(scrollOf(view), 0.0);
            QCOMPARE(shownReader(app)->currentPage(), page);
        }
        QVERIFY(view);
        checkZoomKeys(app, view);
        checkScrollKeys(app, view);
    }

    void pageMovesStopAtTheEnds_data() { addReaderRows(); }

    // The bottom bar holds no page or zoom buttons: the keys and the page-turn zones move the
    // page, and neither goes past the book's first or last page.
    void pageMovesStopAtTheEnds() {
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        JourneyApp app;
        ReaderControllerBase* reader = openOnFirstPage(app, route, arguments);
        QVERIFY(reader);
        for (const char* button :
             {"previousPageButton", "nextPageButton", "zoomInButton", "zoomOutButton"})
            QVERIFY2(!app.item(QString::fromLatin1(button)), button);
        QVERIFY(app.item(QStringLiteral("pageIndicator")));

        // On the first page: back by key and by zone stays there; forward moves one page.
        app.pressKey(Qt::Key_Left);
        app.pressKey(Qt::Key_PageUp);
        QVERIFY(app.click(QStringLiteral("tapMiddle")));
        QTRY_VERIFY(reader->isImmersive());
        QVERIFY(app.click(QStringLiteral("tapLeft")));
        QVERIFY(app.click(QStringLiteral("tapRight")));
        QTRY_COMPARE(reader->currentPage(), 2);

        // On the last page (4): forward by key and by zone stays there; back moves one page.
        app.pressKey(Qt::Key_End);
        QTRY_COMPARE(reader->currentPage(), 4);
        app.pressKey(Qt::Key_Right);
        app.pressKey(Qt::Key_Space);
        QVERIFY(app.click(QStringLiteral("tapRight")));
        QVERIFY(app.click(QStringLiteral("tapLeft")));
        QTRY_COMPARE(reader->currentPage(), 3);
    }

    void searchKeyInASample_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("searchButton");
        QTest::newRow("/read") << "/read"
                               << QVariant::fromValue(ReaderRoute{
                                      .bookId = "buku-1", .kind = ReaderRoute::Kind::Sample})
                               << "readSearch";
        QTest::newRow("/read-collection")
            << "/read-collection"
            << QVariant::fromValue(ReaderRoute{.bookId = "ba-buku-1",
                                               .kind = ReaderRoute::Kind::Sample,
                                               .catalogueId = "buku-1"})
            << "readerSearch";
    }

    // A sample's bar offers no search, yet Ctrl+F opens it there as in a whole book; Escape
    // closes it again.
    void searchKeyInASample() {
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        QFETCH(QString, searchButton);
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        QVERIFY(openReader(app, route, arguments));
        ReaderControllerBase* reader = shownReader(app);
        QVERIFY(reader);
        QVERIFY(reader->isSample());
        QVERIFY(!app.item(searchButton)); // not on screen

        app.pressKey(Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(reader->isSearchOpen());
        QTRY_VERIFY(app.item(QStringLiteral("searchStrip")));
        app.pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!reader->isSearchOpen());
        QVERIFY(!reader->isImmersive());
    }

    void pageTurnZonesAnswerScreenReaders_data() { addReaderRows(); }

    // Pressed by a screen reader, a zone does what its name says: the middle one hides or shows
    // the bars, the sides turn the page, the first press with the bars shown too (where a click
    // only hides them).
    void pageTurnZonesAnswerScreenReaders() {
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        JourneyApp app;
        ReaderControllerBase* reader = openOnFirstPage(app, route, arguments);
        QVERIFY(reader);
        QAccessible::setActive(true);
        auto inactive = qScopeGuard([] { QAccessible::setActive(false); });

        QVERIFY(!reader->isImmersive());
        QVERIFY(pressByScreenReader(app, QStringLiteral("tapRight")));
        QTRY_COMPARE(reader->currentPage(), 2);
        QVERIFY(pressByScreenReader(app, QStringLiteral("tapLeft")));
        QTRY_COMPARE(reader->currentPage(), 1);
        QVERIFY(pressByScreenReader(app, QStringLiteral("tapMiddle")));
        QTRY_VERIFY(!reader->isImmersive());

        QVERIFY(pressByScreenReader(app, QStringLiteral("tapMiddle")));
        QTRY_VERIFY(reader->isImmersive());
        QVERIFY(pressByScreenReader(app, QStringLiteral("tapRight")));
        QTRY_COMPARE(reader->currentPage(), 2);
        QVERIFY(pressByScreenReader(app, QStringLiteral("tapRight")));
        QTRY_COMPARE(reader->currentPage(), 3);
        QVERIFY(pressByScreenReader(app, QStringLiteral("tapLeft")));
        QTRY_COMPARE(reader->currentPage(), 2);
        QVERIFY(pressByScreenReader(app, QStringLiteral("tapMiddle")));
        QTRY_VERIFY(!reader->isImmersive());
    }
};

QTEST_MAIN(TstJourneyReaderKeys)
#include "tst_journey_reader_keys.moc"

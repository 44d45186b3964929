// The page keys of every reader, as a member uses them: they work the moment the reader opens,
// a tapped bar button does not keep the focus (Space turns the page, it does not press the star
// again), and a closed menu or sheet gives the keys back to the page.

#include "journey_account.h"

#include "presentation/profile/controller/profile_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "shared/reader/reader_controller_base.h"
#include "shared/reader/reader_route.h"
#include "utils/detached_task.h"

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

        auto open = [&app](const QString& name, const QVariant& args) {
            startDetached(Navigator::global().toNamed(name, args), "Open the reader");
            QTRY_COMPARE(app.route(), name);
            QTRY_VERIFY_WITH_TIMEOUT(pageDrawn(app), 20000);
        };
        if (route == QLatin1String("/offline-read")) {
            // The online reader keeps the copy the offline one opens.
            open(QStringLiteral("/read"), QVariant::fromValue(ReaderRoute{.bookId = "buku-1"}));
            Navigator::global().back();
            QTRY_COMPARE(app.stack(), QStringList{QStringLiteral("/")});
        }
        open(route, arguments);
        ReaderControllerBase* reader = shownReader(app);
        QVERIFY(reader);
        QCOMPARE(reader->currentPage(), 1);

        // Nothing clicked yet: the keys turn the pages of the 4-page book.
        const QList<QPair<Qt::Key, int>> keys{
            {Qt::Key_Right, 2},    {Qt::Key_End, 4},    {Qt::Key_Left, 3}, {Qt::Key_Home, 1},
            {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_Space, 2}};
        for (const auto& [key, page] : keys) {
            app.pressKey(key);
            QTRY_COMPARE(reader->currentPage(), page);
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

        // A menu or sheet opened from the bar and closed with Escape gives the keys back.
        QVERIFY(app.click(popupOpener));
        QTRY_VERIFY(app.focusedName() != QLatin1String("readerKeys"));
        app.pressKey(Qt::Key_Escape);
        QTRY_COMPARE(app.focusedName(), QStringLiteral("readerKeys"));
        app.pressKey(Qt::Key_Right);
        QTRY_COMPARE(reader->currentPage(), 4);
    }
};

QTEST_MAIN(TstJourneyReaderKeys)
#include "tst_journey_reader_keys.moc"

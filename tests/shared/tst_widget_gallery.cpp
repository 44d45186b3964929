#include "gallery_fixture.h"
#include "quiet_period.h"

#include "routes/registry.h"
#include "shared/wishlist/wishlist_controller.h"

#include <QTest>

// Loads every gallery page in the light and dark themes and in the three window-size classes;
// any QML warning (a missing type, a broken binding, an unreadable asset) fails the test.
class TstWidgetGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageLoadsCleanly_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        const QStringList pages{
            QStringLiteral("GalleryForms.qml"),  QStringLiteral("GalleryFilter.qml"),
            QStringLiteral("GallerySort.qml"),   QStringLiteral("GalleryBooks.qml"),
            QStringLiteral("GalleryHeader.qml"), QStringLiteral("GalleryNotice.qml")};
        const QList<std::pair<const char*, QSize>> sizes{
            {"compact", {400, 760}}, {"medium", {800, 900}}, {"expanded", {1280, 900}}};
        for (const QString& page : pages) {
            for (const bool dark : {false, true}) {
                for (const auto& [name, size] : sizes) {
                    QTest::addRow("%s-%s-%s", qPrintable(page.chopped(4)), dark ? "dark" : "light",
                                  name)
                        << page << dark << size;
                }
            }
        }
    }

    void pageLoadsCleanly() {
        QFETCH(QString, page);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        // Wishlist buttons need the app-wide wishlist; with no active library it loads empty.
        velmora::Registry::global().clear();
        velmora::Registry::global().lazyPut<velmora::WishlistController>(true);
        QmlFixture fixture;
        QQuickItem* root = fixture.load(page, size, {{QStringLiteral("dark"), dark}});
        QVERIFY2(root, qPrintable(fixture.warnings().join(u'\n')));
        quietPeriod(300); // late images and animations would have warned by now
        fixture.maybeSave(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(fixture.warnings().isEmpty(), qPrintable(fixture.warnings().join(u'\n')));
        velmora::Registry::global().clear();
    }
};

QTEST_MAIN(TstWidgetGallery)
#include "tst_widget_gallery.moc"

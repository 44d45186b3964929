// What stands over a screen, in a 1280 px wide window: the dim behind a modal sheet or dialog
// darkens the screen in both themes, Tab brings a control below a sheet's or form's fold into
// view, the tooltip of a bar command steps aside while the menu it opened is shown, and a notice
// stands beside the navigation rail and over a tooltip. With VELMORA_SCREENSHOT_DIR set, each
// dimmed screen is saved there as PNG.

#include "screens_walk.h"

#include "journey_library.h"
#include "quiet_period.h"

#include "routes/navigator.h"
#include "routes/registry.h"
#include "shared/reader/reader_route.h"
#include "theme/theme_controller.h"
#include "utils/notifier.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace velmora;

namespace {

// The first object below `object` made from the QML type `type` (a popup has no item of its own
// until it opens, so it is looked up among the objects).
QObject* ofType(QObject* object, const QByteArray& type) {
    if (!object)
        return nullptr;
    const QByteArray made = type + QByteArray("_QMLTYPE");
    if (QByteArray(object->metaObject()->className()).startsWith(made))
        return object;
    QList<QObject*> below = object->children();
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems())
            if (child->parent() != object)
                below.append(child);
    for (QObject* child : below)
        if (QObject* found = ofType(child, type))
            return found;
    return nullptr;
}

// Whether a tooltip reading `text` is on screen.
bool toolTipShown(QQuickWindow& window, const QString& text) {
    for (QQuickItem* layer : window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* popupItem : layer->childItems()) {
            QObject* popup = popupItem->parent();
            if (popup && popup->inherits("QQuickToolTip") && popupItem->isVisible() &&
                popup->property("text").toString() == text)
                return true;
        }
    }
    return false;
}

QRectF sceneRect(const QQuickItem* item) {
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// The item of the tooltip on screen, if one is.
QQuickItem* toolTipItem(QQuickWindow& window) {
    for (QQuickItem* layer : window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* popupItem : layer->childItems()) {
            QObject* popup = popupItem->parent();
            if (popup && popup->inherits("QQuickToolTip") && popupItem->isVisible() &&
                popup->property("opened").toBool())
                return popupItem;
        }
    }
    return nullptr;
}

// Shows a failure notice and gives its item once it stands in place.
QQuickItem* showNotice(JourneyApp& app) {
    Notifier::instance()->gagal(QStringLiteral("Gagal memuat data, periksa koneksi Anda"),
                                QStringLiteral("Gagal"));
    QQuickItem* notice = nullptr;
    const bool inPlace = QTest::qWaitFor([&] {
        notice = app.item(QStringLiteral("notice"));
        return notice && notice->property("reveal").toDouble() == 1.0;
    });
    return inPlace ? notice : nullptr;
}

void openRoute(journey::RouteWalk& walk, const QString& route, const QVariant& argument) {
    Navigator::global().offAllNamed(route, argument);
    walk.settle();
}

using Opener = std::function<QObject*(JourneyApp&)>;

// Clicks `button`, then the popup named or typed `popup` once it stands open.
Opener clickOpens(const QString& button, const QString& popup, bool byType = false) {
    return [=](JourneyApp& app) -> QObject* {
        if (!app.click(button))
            return nullptr;
        QObject* found = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            found = byType ? ofType(app.window().contentItem(), popup.toLatin1()) : app.find(popup);
            return found && found->property("opened").toBool();
        });
        return opened ? found : nullptr;
    };
}

struct Scene {
    const char* name;
    QString route;
    std::function<QVariant(JourneyApp&)> argument;
    Opener open;
};

QVariant none(JourneyApp&) {
    return {};
}

QVariant book6(JourneyApp& app) {
    return QVariant::fromValue(journey::catalogueItem(app, QStringLiteral("buku-6")));
}

} // namespace

class TstScreensOverlays : public QObject {
    Q_OBJECT
    // One app for every case: the registry, the navigator and the database live once per process.
    std::unique_ptr<journey::RouteWalk> walk;

private Q_SLOTS:
    void initTestCase() {
        walk = std::make_unique<journey::RouteWalk>(QSize(1280, 800));
        QVERIFY(walk->started());
    }
    void cleanupTestCase() { walk.reset(); }

    // A pixel of the dim beside the popup is darker than the screen's ground, in both themes
    // (the style's dark dim is a light wash that lightened it from 22 to 159).
    void scrimDarkensTheGround() {
        JourneyApp& app = walk->app();
        ThemeController& theme = Registry::global().find<ThemeController>();
        const QList<Scene> scenes{
            {"sort sheet", QStringLiteral("/"), none,
             [](JourneyApp& app) -> QObject* {
                 return app.click(QStringLiteral("railButton-1"))
                            ? clickOpens(QStringLiteral("sortChip"),
                                         QStringLiteral("sortSheet"))(app)
                            : nullptr;
             }},
            {"filter sheet", QStringLiteral("/"), none,
             [](JourneyApp& app) -> QObject* {
                 return app.click(QStringLiteral("railButton-1"))
                            ? clickOpens(QStringLiteral("filterChip"),
                                         QStringLiteral("KatalogFilterSheet"), true)(app)
                            : nullptr;
             }},
            {"borrow sheet", QStringLiteral("/book"), book6,
             clickOpens(QStringLiteral("bookMainButton"), QStringLiteral("bookOptions"))},
            {"review dialog", QStringLiteral("/read"),
             [](JourneyApp&) {
                 return QVariant::fromValue(ReaderRoute{.bookId = QStringLiteral("buku-1")});
             },
             [](JourneyApp& app) -> QObject* {
                 // Offered only past most of the book: opened here as the page opens it.
                 QObject* dialog = ofType(app.window().contentItem(), "ReadReviewDialog");
                 if (dialog)
                     QMetaObject::invokeMethod(dialog, "open");
                 const bool opened =
                     QTest::qWaitFor([&] { return dialog && dialog->property("opened").toBool(); });
                 return opened ? dialog : nullptr;
             }},
        };
        for (const Scene& scene : scenes) {
            for (const bool dark : {false, true}) {
                const QByteArray what = QByteArray(scene.name) + (dark ? " dark" : " light");
                theme.setDark(dark);
                QTRY_VERIFY(theme.colors() == theme.palette());
                openRoute(*walk, scene.route, scene.argument(app));
                QObject* popup = scene.open(app);
                QVERIFY2(popup && popup->property("opened").toBool(), what.constData());
                const int ground = qGray(theme.colors().background.rgb());
                // The dim fades in: wait for it to settle darker than the ground.
                int scrim = 255;
                QTRY_VERIFY2((scrim = qGray(app.window().grabWindow().pixel(4, 4))) < ground,
                             qPrintable(QStringLiteral("%1: scrim %2, ground %3")
                                            .arg(QString::fromLatin1(what))
                                            .arg(scrim)
                                            .arg(ground)));
                // For a look by eye.
                if (const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
                    !dir.isEmpty() && QDir().mkpath(dir))
                    app.window().grabWindow().save(QDir(dir).filePath(
                        QString::fromLatin1(what).replace(u' ', u'-') + QStringLiteral(".png")));
                QMetaObject::invokeMethod(popup, "close");
                QTRY_VERIFY(!popup->property("visible").toBool());
            }
        }
        theme.setDark(false);
    }

    // Tab walks into a control below the fold of a scrolling sheet or form: it comes into view.
    void tabScrollsTheFocusIntoView() {
        JourneyApp& app = walk->app();
        struct Reach {
            const char* name;
            QString route;
            std::function<QVariant(JourneyApp&)> argument;
            // What the member does first: open the sheet, or edit the form (its button takes
            // part once there is something to save).
            std::function<bool(JourneyApp&)> prepare;
            QString target;
        };
        const QList<Reach> reaches{
            {"borrow sheet's Tutup", QStringLiteral("/book"), book6,
             [](JourneyApp& app) {
                 return clickOpens(QStringLiteral("bookMainButton"),
                                   QStringLiteral("bookOptions"))(app) != nullptr;
             },
             QStringLiteral("optionsTutup")},
            {"edit profile's Simpan", QStringLiteral("/edit-profile"), none,
             [](JourneyApp& app) {
                 return QTest::qWaitFor([&] { return app.item(QStringLiteral("namaField")); }) &&
                        app.type(QStringLiteral("namaField"), QStringLiteral("Budi Baru"));
             },
             QStringLiteral("simpan")},
        };
        // Short enough for the form to reach below the fold.
        app.window().resize(1280, 600);
        for (const Reach& reach : reaches) {
            openRoute(*walk, reach.route, reach.argument(app));
            QVERIFY2(reach.prepare(app), reach.name);
            QTRY_VERIFY2(app.item(reach.target), reach.name);
            QVERIFY2(!app.inView(reach.target), reach.name); // else this row shows nothing
            for (int presses = 0; presses < 40 && app.focusedName() != reach.target; ++presses)
                app.pressKey(Qt::Key_Tab);
            QCOMPARE(app.focusedName(), reach.target);
            QTRY_VERIFY2(app.inView(reach.target), reach.name);
        }
        app.window().resize(1280, 800);
    }

    // A notice stands in the content area: beside the navigation rail while the rail shows (its
    // logo and first destination stay in sight), across the window without it.
    void noticeStandsBesideTheRail_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rail");
        QTest::newRow("1280, extended rail") << 1280 << true;
        QTest::newRow("800, rail") << 800 << true;
        QTest::newRow("420, bottom bar") << 420 << false;
    }
    void noticeStandsBesideTheRail() {
        QFETCH(int, width);
        QFETCH(bool, rail);
        JourneyApp& app = walk->app();
        // A notice left by an earlier row is gone first.
        Notifier::instance()->dismiss();
        QTRY_VERIFY(!Notifier::instance()->isShown());
        app.window().resize(width, 800);
        openRoute(*walk, QStringLiteral("/"), {});
        QTRY_COMPARE(app.item(QStringLiteral("navRail")) != nullptr, rail);
        QQuickItem* notice = showNotice(app);
        QVERIFY(notice);
        const QRectF shown = sceneRect(notice);
        if (rail) {
            const QRectF side = sceneRect(app.item(QStringLiteral("navRail")));
            QVERIFY2(shown.left() >= side.right(),
                     qPrintable(QStringLiteral("notice from x %1, rail to x %2")
                                    .arg(shown.left())
                                    .arg(side.right())));
        }
        QVERIFY(shown.right() <= width);
        QVERIFY(shown.width() >=
                (width - (rail ? sceneRect(app.item(QStringLiteral("navRail"))).right() : 0)) / 2);
        Notifier::instance()->dismiss();
        QTRY_VERIFY(!notice->isVisible());
        app.window().resize(1280, 800);
    }

    // A notice stands over a tooltip it meets: where the two overlap, the notice shows.
    void noticeStandsOverATooltip() {
        JourneyApp& app = walk->app();
        openRoute(*walk, QStringLiteral("/about-app"), {});
        QQuickItem* back = nullptr;
        QTRY_VERIFY((back = app.item(QStringLiteral("appBarBack"))));
        QTest::mouseMove(&app.window(), sceneRect(back).center().toPoint());
        QQuickItem* tip = nullptr;
        QTRY_VERIFY((tip = toolTipItem(app.window())));
        QVERIFY(app.waitForFrame());
        const QImage underTip = app.window().grabWindow();
        QQuickItem* notice = showNotice(app);
        QVERIFY(notice);
        QVERIFY(tip->isVisible());
        const QRect overlap = sceneRect(tip).intersected(sceneRect(notice)).toAlignedRect();
        QVERIFY2(overlap.width() > 4 && overlap.height() > 4, "the tooltip meets no notice here");
        QVERIFY(app.waitForFrame());
        const QImage withNotice = app.window().grabWindow();
        // Where the tooltip still stood on top, the picture would have changed no more than what
        // shows through its slightly translucent ground.
        const auto apart = [](QRgb a, QRgb b) {
            return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                             qAbs(qBlue(a) - qBlue(b))}) > 48;
        };
        int changed = 0;
        int all = 0;
        for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
            for (int x = overlap.left(); x <= overlap.right(); ++x) {
                ++all;
                if (apart(underTip.pixel(x, y), withNotice.pixel(x, y)))
                    ++changed;
            }
        }
        QVERIFY2(
            changed * 10 >= all * 9,
            qPrintable(QStringLiteral("%1 of %2 pixels show the notice").arg(changed).arg(all)));
        Notifier::instance()->dismiss();
        QTRY_VERIFY(!notice->isVisible());
        QTest::mouseMove(&app.window(), QPoint(640, 700));
    }

    // The reader's "Menu" command: its tooltip shows on hover and steps aside for its menu.
    void toolTipStepsAsideForItsMenu() {
        JourneyApp& app = walk->app();
        openRoute(*walk, QStringLiteral("/read-collection"),
                  QVariant::fromValue(ReaderRoute{.bookId = QStringLiteral("ba-buku-1"),
                                                  .catalogueId = QStringLiteral("buku-1")}));
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = app.item(QStringLiteral("readerMenu"))));
        QTRY_VERIFY(app.inView(QStringLiteral("readerMenu")));
        const QPoint centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(&app.window(), centre);
        QTRY_VERIFY(toolTipShown(app.window(), QStringLiteral("Menu")));

        QVERIFY(app.click(QStringLiteral("readerMenu")));
        QTRY_VERIFY(app.item(QStringLiteral("menuGoToPage")));
        // Longer than the tooltip's delay: it does not come back while the menu is open.
        quietPeriod(900);
        QVERIFY(!toolTipShown(app.window(), QStringLiteral("Menu")));
    }
};

QTEST_MAIN(TstScreensOverlays)
#include "tst_screens_overlays.moc"

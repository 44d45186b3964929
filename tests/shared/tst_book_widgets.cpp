#include "accessible_nodes.h"
#include "book_samples.h"
#include "gallery_fixture.h"
#include "quiet_period.h"

#include "api/api_client.h"
#include "api/json/wire_fields.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "shared/model/book_list_model.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

using namespace velmora;

namespace {
QQuickItem* child(QQuickItem* root, const char* name) {
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == QLatin1String(name))
            return item;
        for (QQuickItem* c : item->childItems()) {
            if (QQuickItem* found = walk(c))
                return found;
        }
        return nullptr;
    };
    return walk(root);
}
QQuickItem* part(QQuickItem* stage, const char* name) {
    return stage->property(name).value<QQuickItem*>();
}
bool shown(QQuickItem* item) {
    return item && item->isVisible();
}
QString textOf(QQuickItem* root, const char* name) {
    QQuickItem* item = child(root, name);
    return item ? item->property("text").toString() : QString();
}
// Whether the whole item lies inside the window.
bool inWindow(QQuickItem* item) {
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return box.top() >= -0.5 && box.bottom() <= item->window()->height() + 0.5;
}
// Whether the whole item lies inside the window and inside every view that scrolls around it.
bool inViews(QQuickItem* item) {
    if (!inWindow(item))
        return false;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        const QRectF box = item->mapRectToItem(up, QRectF(0, 0, item->width(), item->height()));
        if (box.top() < -0.5 || box.bottom() > up->height() + 0.5)
            return false;
    }
    return true;
}
// The cards whose focus ring is drawn, by object name.
QStringList ringed(QQuickItem* root) {
    QStringList names;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("focusRing") && item->isVisible())
            names << item->parentItem()->parentItem()->objectName();
        for (QQuickItem* c : item->childItems())
            walk(c);
    };
    walk(root);
    return names;
}
QString focusedName(QQuickWindow* window) {
    QQuickItem* focus = window->activeFocusItem();
    return focus ? focus->objectName() : QStringLiteral("none");
}
Qt::Key arrow(QChar c) {
    return c == u'r'   ? Qt::Key_Right
           : c == u'l' ? Qt::Key_Left
           : c == u'u' ? Qt::Key_Up
                       : Qt::Key_Down;
}
QVariantList items(int n) {
    QVariantList list;
    for (int i = 0; i < n; ++i)
        list.append(QVariantMap{{"coverId", QString()}, {"title", QString::number(i)}});
    return list;
}
} // namespace

// What the cards, the carousel, the header and the search box show and do.
class TstBookWidgets : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlFixture> qml;
    QQuickItem* stage = nullptr;
    // Tests that make an image fail on purpose expect the engine's note about it.
    bool imagesMayFail = false;
    // The grid's list, kept until its window is gone.
    std::unique_ptr<BookListModel> bookList;

    QQuickItem* loadGrid(int count, int width, bool scrolls) {
        bookList = std::make_unique<BookListModel>();
        bookList->setRecords(numberedBooks(0, count, QStringLiteral("Buku ")));
        return qml->load(
            QStringLiteral("BookGridStage.qml"), {width, 800},
            {{"books", QVariant::fromValue<QObject*>(bookList.get())}, {"scrolls", scrolls}});
    }

    void load(QSize size, QVariantMap properties = {}) {
        stage = qml->load(QStringLiteral("BookWidgetsStage.qml"), size, properties);
        QVERIFY2(stage, qPrintable(qml->warnings().join(u'\n')));
    }

private Q_SLOTS:
    void init() {
        // Cover and logo addresses point at a closed loopback port: images fail, nothing leaves.
        apiClient().setBaseUrl(QStringLiteral("http://127.0.0.1:9"));
        Registry::global().clear();
        qml = std::make_unique<QmlFixture>();
    }
    void cleanup() {
        QStringList warnings = qml->warnings();
        if (imagesMayFail)
            // A plain image names the socket error; the public-asset road says it got no image.
            warnings.removeIf([](const QString& w) {
                return w.contains(u"QQuickImage: Connection refused") ||
                       w.contains(u"QQuickImage: image not loaded");
            });
        imagesMayFail = false;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        qml.reset();
        bookList.reset();
        Registry::global().clear();
    }

    void horizontalCardLeavesOutBlankParts() {
        load({400, 900});
        QQuickItem* horz = part(stage, "horz");
        QVERIFY(!shown(child(horz, "sideText")));
        QVERIFY(!shown(child(horz, "descriptionText")));
        horz->setProperty("sideText", QStringLiteral("2019"));
        horz->setProperty("description", QStringLiteral("Sinopsis singkat."));
        QVERIFY(shown(child(horz, "sideText")));
        QVERIFY(shown(child(horz, "descriptionText")));
        QCOMPARE(textOf(horz, "priceText"), QStringLiteral(" Gratis"));
        QCOMPARE(textOf(part(stage, "card"), "priceText"), QStringLiteral(" 15"));
    }

    // "Sampul Kosong" stands for a missing id only, never for an image that failed.
    void emptyCoverTextOnlyWithoutAnId() {
        imagesMayFail = true;
        load({400, 900});
        QQuickItem* card = part(stage, "card");
        auto emptyText = [&] {
            for (QQuickItem* item : card->findChildren<QQuickItem*>()) {
                if (item->property("text").toString() == QLatin1String("Sampul Kosong"))
                    return item->isVisible();
            }
            return false;
        };
        QVERIFY(emptyText());
        card->setProperty("coverId", QStringLiteral("sampul-1"));
        auto coverStatus = [&] {
            for (QQuickItem* item : card->findChildren<QQuickItem*>()) {
                const QVariant status = item->property("status");
                if (item->property("coverId").toString() == QLatin1String("sampul-1") &&
                    status.isValid())
                    return status.toInt();
            }
            return -1;
        };
        // The cover's request is refused; the empty text must not come back when it fails.
        QTRY_COMPARE(coverStatus(), 3); // Image.Error
        QVERIFY(!emptyText());
    }

    void carouselBySizeClass_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("arrows");
        QTest::addColumn<qreal>("coverHeight");
        // The covers, and 4 above and below them for the focus ring.
        QTest::newRow("compact") << QSize(400, 900) << false << 140.0;
        QTest::newRow("medium") << QSize(800, 900) << true << 179.6;
        QTest::newRow("expanded") << QSize(1280, 900) << true << 179.6;
    }
    void carouselBySizeClass() {
        QFETCH(QSize, size);
        QFETCH(bool, arrows);
        QFETCH(qreal, coverHeight);
        load(size, {{"carouselItems", items(10)}});
        QQuickItem* carousel = part(stage, "carousel");
        QCOMPARE(shown(child(carousel, "arrows")), arrows);
        QQuickItem* list = child(carousel, "covers");
        QVERIFY(shown(list));
        QCOMPARE(list->height(), coverHeight);
    }

    // A screen reader reaches every cover of a short row, with its rank, not only those in view;
    // the row's title is a heading.
    void carouselReadsEveryCover_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("compact") << QSize(400, 900);
        QTest::newRow("expanded") << QSize(1280, 900);
    }
    void carouselReadsEveryCover() {
        QFETCH(QSize, size);
        QAccessible::setActive(true);
        load(size, {{"carouselItems", items(10)}});
        QQuickItem* carousel = part(stage, "carousel");
        // Its covers; the arrows beside the title are buttons too.
        QQuickItem* list = child(carousel, "covers");
        QStringList headings;
        QStringList covers;
        QStringList ranks;
        for (QAccessibleInterface* node :
             accessibleNodes(QAccessible::queryAccessibleInterface(carousel->window()))) {
            auto* item = qobject_cast<QQuickItem*>(node->object());
            if (!item || !carousel->isAncestorOf(item))
                continue;
            const QString name = node->text(QAccessible::Name);
            if (node->role() == QAccessible::Heading)
                headings.append(name);
            else if (node->role() == QAccessible::Button && list->isAncestorOf(item))
                covers.append(name);
            else if (node->role() == QAccessible::StaticText)
                ranks.append(name);
        }
        QAccessible::setActive(false);
        QStringList titles;
        QStringList numbers;
        for (int i = 0; i < 10; ++i) {
            titles.append(QString::number(i));
            numbers.append(QString::number(i + 1));
        }
        // In the order they were built, which is not always the row's.
        covers.sort();
        std::sort(ranks.begin(), ranks.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QCOMPARE(headings, QStringList{QStringLiteral("Sepuluh Buku Teratas")});
        QCOMPARE(covers, titles);
        QCOMPARE(ranks, numbers);
    }

    // Tab and Shift+Tab along a row of covers past either edge of the strip: each focused cover
    // is scrolled wholly into the strip.
    void carouselTabRevealsCovers_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("compact") << QSize(420, 900);
        QTest::newRow("medium") << QSize(800, 900);
    }
    void carouselTabRevealsCovers() {
        QFETCH(QSize, size);
        load(size, {{"carouselItems", items(12)}});
        QQuickItem* list = child(part(stage, "carousel"), "covers");
        QQuickWindow* window = qml->window();
        const auto inStrip = [list](QQuickItem* cover) {
            const QRectF box = cover->mapRectToItem(list, QRectF(0, 0, cover->width(), 1));
            return box.left() >= -0.5 && box.right() <= list->width() + 0.5;
        };
        QQuickItem* first = child(list, "cover-0");
        QVERIFY(first);
        first->forceActiveFocus(Qt::TabFocusReason);
        QList<int> order{0};
        for (int i = 1; i < 12; ++i)
            order << i;
        for (int i = 10; i >= 0; --i)
            order << i;
        for (int step = 1; step < order.size(); ++step) {
            const bool forward = order.at(step) > order.at(step - 1);
            if (forward)
                QTest::keyClick(window, Qt::Key_Tab);
            else
                QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
            const QString name = QStringLiteral("cover-%1").arg(order.at(step));
            QCOMPARE(focusedName(window), name);
            QTRY_VERIFY2(inStrip(window->activeFocusItem()), qPrintable(name));
        }
    }

    void emptyCarousel() {
        load({800, 900}, {{"carouselItems", QVariantList{}}});
        QQuickItem* carousel = part(stage, "carousel");
        QVERIFY(!shown(child(carousel, "arrows")));
        QVERIFY(!shown(child(carousel, "covers")));
    }

    // Arrows scroll by 0.8 of the visible width and stop exactly at either end.
    void arrowsStopAtTheEnds() {
        load({800, 900}, {{"carouselItems", items(10)}});
        QQuickItem* carousel = part(stage, "carousel");
        QQuickItem* list = child(carousel, "covers");
        const qreal start = list->property("contentX").toReal();
        auto endNow = [&] {
            return list->property("originX").toReal() + list->property("contentWidth").toReal() +
                   20 - list->width();
        };
        QMetaObject::invokeMethod(carousel, "geser", Q_ARG(QVariant, -1));
        quietPeriod(400); // a scroll past the start would be under way by now
        QCOMPARE(list->property("contentX").toReal(), start);
        QMetaObject::invokeMethod(carousel, "geser", Q_ARG(QVariant, 1));
        QTRY_COMPARE(list->property("contentX").toReal(), start + 0.8 * list->width());
        // Each further step lands 0.8 of the width on, or at the end.
        for (int i = 0; i < 6; ++i) {
            const qreal step =
                std::min(list->property("contentX").toReal() + 0.8 * list->width(), endNow());
            QMetaObject::invokeMethod(carousel, "geser", Q_ARG(QVariant, 1));
            QTRY_COMPARE(list->property("contentX").toReal(), step);
        }
        QCOMPARE(list->property("contentX").toReal(), endNow());
    }

    // Tab reaches the grid in one stop, on a card; the arrows move the focus between the cards
    // across the rows, up and down by a row. Each focused card is in view, in the grid's own view
    // and in a page around it, and it alone shows the focus ring, however the focus moved.
    void gridArrows_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("focused");
        // r l u d: right, left, up, down; Tab lands on the first card.
        QTest::newRow("across a row and back, 4 columns")
            << 1280 << true << 10 << "rrrrlll" << QList<int>{1, 2, 3, 4, 3, 2, 1};
        QTest::newRow("down into a shorter last row")
            << 1280 << true << 10 << "rrdddu" << QList<int>{1, 2, 6, 9, 9, 5};
        QTest::newRow("no row above, none past the end")
            << 1280 << true << 5 << "uddrr" << QList<int>{0, 4, 4, 4, 4};
        QTest::newRow("down the rows out of sight, 2 columns")
            << 420 << true << 40 << "dddddddddl" << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 17};
        QTest::newRow("in a page that scrolls, 3 columns")
            << 800 << false << 30 << "ddddrru" << QList<int>{3, 6, 9, 12, 13, 14, 11};
        QTest::newRow("in a page that scrolls, 2 columns")
            << 420 << false << 30 << "rdlu" << QList<int>{1, 3, 2, 0};
    }
    void gridArrows() {
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        QFETCH(int, count);
        QFETCH(QString, keys);
        QFETCH(QList<int>, focused);
        stage = loadGrid(count, width, scrolls);
        QVERIFY2(stage, qPrintable(qml->warnings().join(u'\n')));
        QQuickWindow* window = qml->window();
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(window), QStringLiteral("before"));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(window), QStringLiteral("bookCard-0"));
        QVERIFY(qml->waitForFrame());
        QVERIFY(inViews(window->activeFocusItem()));
        QCOMPARE(ringed(stage), QStringList{QStringLiteral("bookCard-0")});
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(window, arrow(keys.at(i)));
            const QString name = QStringLiteral("bookCard-%1").arg(focused.at(i));
            QCOMPARE(focusedName(window), name);
            QQuickItem* focus = window->activeFocusItem();
            QVERIFY(qml->waitForFrame());
            QVERIFY2(inViews(focus), qPrintable(name));
            QCOMPARE(ringed(stage), QStringList{name});
            QCOMPARE(focus->property("title").toString(),
                     QStringLiteral("Buku %1").arg(focused.at(i)));
        }
        // Tab leaves the grid (a card without a wishlist button has nothing more to reach);
        // Shift+Tab comes back to the card it left.
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(focusedName(window), QStringLiteral("after"));
        QVERIFY(ringed(stage) == QStringList{QStringLiteral("after")});
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(window), QStringLiteral("bookCard-%1").arg(focused.last()));
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(window), QStringLiteral("before"));
        QCOMPARE(ringed(stage), QStringList{QStringLiteral("before")});
        // A click focuses without a ring.
        QQuickItem* before = child(stage, "before");
        QTest::mouseClick(window, Qt::LeftButton, {},
                          before->mapToScene(QPointF(10, 10)).toPoint());
        QCOMPARE(focusedName(window), QStringLiteral("before"));
        QVERIFY(ringed(stage).isEmpty());
    }

    // The grid follows the window across the size classes both ways: its columns, its cards'
    // width, and the focused card, kept focused, marked and in view.
    void gridFollowsTheWindow_data() {
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("grid that scrolls") << true;
        QTest::newRow("in a page that scrolls") << false;
    }
    void gridFollowsTheWindow() {
        QFETCH(bool, scrolls);
        stage = loadGrid(60, 1280, scrolls);
        QVERIFY2(stage, qPrintable(qml->warnings().join(u'\n')));
        QQuickWindow* window = qml->window();
        QQuickItem* grid = part(stage, "grid");
        grid->forceActiveFocus(Qt::TabFocusReason);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        const QString name = QStringLiteral("bookCard-24");
        QCOMPARE(focusedName(window), name);
        const QList<QPair<int, int>> steps{{1280, 4}, {800, 3}, {420, 2}, {800, 3}, {1280, 4}};
        for (const auto& [width, columns] : steps) {
            QVERIFY(qml->resize(QSize(width, 800)));
            QCOMPARE(grid->property("columns").toInt(), columns);
            QVERIFY(qml->waitForFrame());
            QQuickItem* focus = window->activeFocusItem();
            QCOMPARE(focusedName(window), name);
            QVERIFY2(inViews(focus), qPrintable(QStringLiteral("at %1").arg(width)));
            QCOMPARE(ringed(stage), QStringList{name});
            // The cards share the width, and what a card shows stays inside it.
            QCOMPARE(focus->width(), grid->width() / columns - 16);
            QQuickItem* price = child(focus, "priceText");
            QVERIFY(price);
            const QPointF priceEnd =
                price->mapToItem(focus, QPointF(price->width(), price->height()));
            QVERIFY2(priceEnd.x() <= focus->width(),
                     qPrintable(QStringLiteral("at %1").arg(width)));
            // The card is as tall as what it shows: its last row ends near its bottom.
            QVERIFY2(priceEnd.y() <= focus->height() && focus->height() - priceEnd.y() <= 16,
                     qPrintable(QStringLiteral("at %1: %2 below the price of a card %3 high")
                                    .arg(width)
                                    .arg(focus->height() - priceEnd.y())
                                    .arg(focus->height())));
        }
    }

    // A page appended under the rows keeps the view where it was and the focused card focused.
    void gridKeepsItsPlaceOnAPage() {
        stage = loadGrid(30, 1280, true);
        QVERIFY2(stage, qPrintable(qml->warnings().join(u'\n')));
        QQuickItem* grid = part(stage, "grid");
        grid->forceActiveFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(qml->window(), Qt::Key_Down);
        QCOMPARE(qml->window()->activeFocusItem()->objectName(), QStringLiteral("bookCard-16"));
        QQuickItem* card = qml->window()->activeFocusItem();
        const qreal at = grid->property("contentY").toReal();
        QVERIFY(at > 0);
        bookList->append(numberedBooks(30, 7, QStringLiteral("Buku ")));
        QVERIFY(qml->waitForFrame());
        QCOMPARE(grid->property("contentY").toReal(), at);
        QCOMPARE(qml->window()->activeFocusItem(), card);
        QCOMPARE(card->objectName(), QStringLiteral("bookCard-16"));
        // The new page's last row is a short one: down to its only card.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(qml->window(), Qt::Key_Down);
        QCOMPARE(qml->window()->activeFocusItem()->objectName(), QStringLiteral("bookCard-36"));
    }

    void headerLogos_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("logo");
        QTest::newRow("compact light") << QSize(400, 900) << false << true << "velmora-logo.png";
        QTest::newRow("medium dark") << QSize(800, 900) << true << true << "velmora-logo-putih.png";
        QTest::newRow("expanded light") << QSize(1280, 900) << false << false << "velmora-logo.png";
    }
    void headerLogos() {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QFETCH(bool, small);
        QFETCH(QString, logo);
        load(size, {{"dark", dark}});
        QQuickItem* header = part(stage, "header");
        QTRY_COMPARE(header->property("productLogo").toString().endsWith(logo), true);
        QCOMPARE(shown(child(header, "smallLogo")), small);
        if (small)
            QCOMPARE(child(header, "smallLogo")->opacity(), 0.85);
        QVERIFY(shown(child(header, "productLogo")));
    }

    // The library arrives after the header is drawn; its logo cannot load: the product logo stays.
    void libraryLogoThatFailsFallsBack() {
        imagesMayFail = true;
        Registry::global().put(std::make_unique<LibraryContext>());
        load({400, 900});
        QQuickItem* header = part(stage, "header");
        model_perpustakaan::Perpustakaan library;
        library.id = QStringLiteral("perpus-1");
        library.assetLogo = model_perpustakaan::AssetLogo{};
        library.assetLogo->id = QStringLiteral("logo-1");
        Registry::global().find<LibraryContext>().setPerpustakaan(library);
        QCOMPARE(header->property("logoId").toString(), QStringLiteral("logo-1"));
        QTRY_VERIFY(shown(child(header, "productLogo")));
        QVERIFY(!shown(child(header, "libraryLogo")));
    }

    void searchBoxClearReportsOnce() {
        load({400, 900});
        QQuickItem* search = part(stage, "search");
        QVERIFY(!shown(child(search, "clearButton")));
        QQuickItem* field = search->property("field").value<QQuickItem*>();
        field->forceActiveFocus();
        QTest::keyClick(qml->window(), 'a');
        QCOMPARE(stage->property("searchChanges").toInt(), 1);
        QCOMPARE(stage->property("lastSearch").toString(), QStringLiteral("a"));
        QVERIFY(shown(child(search, "clearButton")));
        QMetaObject::invokeMethod(search, "clear");
        QCOMPARE(stage->property("searchChanges").toInt(), 2);
        QCOMPARE(stage->property("lastSearch").toString(), QString());
        QVERIFY(!shown(child(search, "clearButton")));
    }
};

QTEST_MAIN(TstBookWidgets)
#include "tst_book_widgets.moc"

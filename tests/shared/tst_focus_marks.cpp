#include "gallery_fixture.h"

#include "presentation/navigator/controller/tab_controller.h"
#include "shared/widget/katalog_filter.h"

#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

using namespace velmora;

namespace {

double luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How much of one side of the control the focus mark covers: the share of the points along
// the side (the rounded corners left out) where some pixel within `reach` of the edge has
// changed at 3:1 or more from the unfocused frame. A faint tint, a ring cut off by a clip or no
// mark at all leave a side uncovered.
// With `fill` given, a marked pixel must also stand at 3:1 from that colour (the control's own):
// a ring drawn in nearly the colour of a filled control reads as part of it.
double sideCoverage(const QImage& before, const QImage& after, const QRect& box, int side,
                    std::optional<QRgb> fill = std::nullopt) {
    constexpr int reach = 7;
    const bool across = side == 0 || side == 2; // top, bottom
    // A short side is the rounded end of a pill: measured around its middle, where the ring
    // passes within reach of the edge.
    const int length = across ? box.width() : box.height();
    const int corner = std::min(14, std::max(0, length / 2 - 6));
    const int from = (across ? box.left() : box.top()) + corner;
    const int to = (across ? box.right() : box.bottom()) - corner;
    if (to <= from)
        return 0;
    int covered = 0;
    for (int along = from; along <= to; ++along) {
        const int edge = side == 0   ? box.top()
                         : side == 1 ? box.right()
                         : side == 2 ? box.bottom()
                                     : box.left();
        const auto at = [&](const QImage& image, int depth) {
            const int x = across ? along : edge + depth;
            const int y = across ? edge + depth : along;
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                return QRgb(0);
            return image.pixel(x, y);
        };
        for (int depth = -reach; depth <= reach; ++depth) {
            const QRgb now = at(after, depth);
            if (contrast(now, at(before, depth)) >= 3.0 && (!fill || contrast(now, *fill) >= 3.0)) {
                ++covered;
                break;
            }
        }
    }
    return double(covered) / (to - from + 1);
}

// The window once it has stopped changing: two frames in a row alike (a control may still be
// easing into its focused look, or the stage into its place, on a busy machine).
QImage settledGrab(QmlFixture& qml) {
    QImage last = qml.window()->grabWindow();
    for (int frame = 0; frame < 60; ++frame) {
        if (!qml.waitForFrame())
            break;
        QImage now = qml.window()->grabWindow();
        if (now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

// The item of that name in the item tree under `root` (delegates are no QObject children).
QQuickItem* findIn(QQuickItem* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findIn(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// Each control of the kit, focused from the keyboard, shows a mark all around it at 3:1 or more
// against what it looked like without the focus, in both themes; measured on rendered frames. On
// a control with a fill of its own, the mark stands at 3:1 from that fill as well as from the
// ground around it.
class TstFocusMarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void markAllAround_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("control");
        // Whether the control is filled: the mark is measured against its fill too.
        QTest::addColumn<bool>("filled");
        for (const bool dark : {false, true}) {
            const char* theme = dark ? "dark" : "light";
            const auto row = [&](const char* what, const char* sheet, const char* control,
                                 bool filled = false) {
                QTest::addRow("%s: %s", what, theme)
                    << dark << QString::fromLatin1(sheet) << QString::fromLatin1(control) << filled;
            };
            row("filled button", "", "filledButton", true);
            row("outlined button", "", "outlinedButton");
            row("chip", "", "chip");
            row("chip, in use", "", "chipInUse", true);
            row("filter chip of the filter bar", "", "filterChip");
            row("sort chip of the filter bar", "", "sortChip");
            row("drop-down", "", "comboBox");
            row("card", "", "card");
            row("cover in a row", "", "cover-1");
            row("rail destination, selected", "", "railButton-0");
            row("rail destination", "", "railButton-1");
            row("language box of the filter sheet", "filterSheet", "bahasaChoice");
            row("sort choice", "sortSheet", "sortChoice-1");
            row("sort choice, chosen", "sortSheet", "sortChoice-0");
        }
    }
    void markAllAround() {
        QFETCH(bool, dark);
        QFETCH(QString, sheet);
        QFETCH(QString, control);
        QFETCH(bool, filled);
        QmlFixture qml;
        TabController tabs(2);
        QQuickItem* stage = qml.load(QStringLiteral("FocusMarksStage.qml"), {1280, 1000},
                                     {{"dark", dark}, {"tabs", QVariant::fromValue(&tabs)}});
        QVERIFY2(stage, qPrintable(qml.warnings().join(u'\n')));
        auto* filter = stage->property("filter").value<KatalogFilter*>();
        filter->setBahasaLoader([]() -> QCoro::Task<std::optional<QList<bahasa_get_all::Bahasa>>> {
            co_return std::nullopt;
        });
        QQuickItem* root = stage;
        if (!sheet.isEmpty()) {
            QObject* bar = stage->property("bar").value<QObject*>();
            QObject* popup = bar->property(sheet.toLatin1().constData()).value<QObject*>();
            QMetaObject::invokeMethod(bar, sheet == QLatin1String("sortSheet") ? "openSortSheet"
                                                                               : "openFilterSheet");
            QTRY_VERIFY(popup->property("opened").toBool());
            root = popup->property("contentItem").value<QQuickItem*>();
        }
        QQuickItem* item = findIn(root, control);
        QVERIFY2(item, qPrintable(control));
        // A sheet puts the focus on its first choice as it opens: the mark is measured coming.
        if (item->hasActiveFocus())
            root->forceActiveFocus(Qt::OtherFocusReason);
        QVERIFY(!item->hasActiveFocus());
        // The member is on the keys.
        QTest::keyClick(qml.window(), Qt::Key_F13);
        QVERIFY(qml.waitForFrame());
        const QImage before = settledGrab(qml);
        item->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(item->hasActiveFocus());
        QVERIFY(qml.waitForFrame());
        const QImage after = settledGrab(qml);
        QCOMPARE(after.size(), before.size());
        const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                              .toAlignedRect()
                              .adjusted(0, 0, -1, -1);
        // The fill, taken beside the label: inside the rounded end, clear of the text.
        const std::optional<QRgb> fill =
            filled ? std::optional<QRgb>(before.pixel(box.left() + 12, box.center().y()))
                   : std::nullopt;
        const char* sides[] = {"top", "right", "bottom", "left"};
        for (int side = 0; side < 4; ++side) {
            const double covered = sideCoverage(before, after, box, side, fill);
            QVERIFY2(covered >= 0.9, qPrintable(QStringLiteral("%1 side: %2 % marked")
                                                    .arg(QLatin1String(sides[side]))
                                                    .arg(qRound(covered * 100))));
        }
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join(u'\n')));
    }
};

QTEST_MAIN(TstFocusMarks)
#include "tst_focus_marks.moc"

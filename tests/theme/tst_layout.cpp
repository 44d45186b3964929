/*
 * Follows a window size on its way to a size class and from there to the code that uses it. The
 * first test takes a size through WindowSize::fromSize and ResponsiveHelper in C++; the other two
 * build small QML scenes from text and read back what their bindings worked out. They share the
 * one ResponsiveHelper::instance(), which keeps its size from one test to the next, so each test
 * sets the size before it reads a value or creates a scene.
 */
#include "shared/layout/responsive_helper.h"
#include "shared/layout/window_size.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <cmath>

using namespace velmora;

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table, and its namesake then runs once for each row.
class TstLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeClasses_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("sizeClass");
        QTest::addColumn<int>("padding");
        QTest::addColumn<double>("picked");
        // The rows stand on both sides of each width limit: 599 and 600 for Medium, 1023 and 1024
        // for Expanded. The last column is what responsive(3, 1, 2) must pick: 1 for Compact, 2
        // for Medium, 3 for Expanded.
        QTest::newRow("599x900") << QSizeF(599, 900) << int(WindowSize::Compact) << 16 << 1.0;
        QTest::newRow("600x479 (shorter side)")
            << QSizeF(600, 479) << int(WindowSize::Compact) << 16 << 1.0;
        // A height below 480 outweighs the width: 1280 alone would make this window Expanded, but
        // 479 high makes it Compact.
        QTest::newRow("1280x479 (shorter side)")
            << QSizeF(1280, 479) << int(WindowSize::Compact) << 16 << 1.0;
        QTest::newRow("600x480") << QSizeF(600, 480) << int(WindowSize::Medium) << 20 << 2.0;
        QTest::newRow("1023x800") << QSizeF(1023, 800) << int(WindowSize::Medium) << 20 << 2.0;
        QTest::newRow("1024x800") << QSizeF(1024, 800) << int(WindowSize::Expanded) << 24 << 3.0;
        QTest::newRow("1280x800 (first size)")
            << QSizeF(1280, 800) << int(WindowSize::Expanded) << 24 << 3.0;
        QTest::newRow("400x640 (minimum)")
            << QSizeF(400, 640) << int(WindowSize::Compact) << 16 << 1.0;
    }

    void sizeClasses() {
        QFETCH(QSizeF, size);
        QFETCH(int, sizeClass);
        QFETCH(int, padding);
        QFETCH(double, picked);
        QCOMPARE(int(WindowSize::fromSize(size)), sizeClass);

        ResponsiveHelper* helper = ResponsiveHelper::instance();
        helper->setWindowSize(size);
        QCOMPARE(int(helper->windowSize()), sizeClass);
        QCOMPARE(helper->getHorizontalPadding(), padding);
        QCOMPARE(helper->responsive(3, 1, 2), picked); // desktop, mobile, tablet
        QCOMPARE(helper->getCrossAxisCount(3, 1, 2), int(picked));
        // In Compact the width limit is infinite, so content may fill the window; in the other two
        // classes it must be finite.
        QCOMPARE(std::isinf(helper->maxWidthFor(640)), sizeClass == WindowSize::Compact);
    }

    // What a binding reads from the helper follows every change of class, both ways: each value
    // is a property with a change signal, never a call, which a binding would not evaluate again.
    void bindingsFollowTheClass() {
        ResponsiveHelper* helper = ResponsiveHelper::instance();
        // Set before the scene is created, so the first step below, which repeats this size,
        // checks the values the binding starts with rather than an update.
        helper->setWindowSize(QSizeF(1280, 800));
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Velmora\n"
            "QtObject {\n"
            "  property var seen: [ResponsiveHelper.bookColumns,\n"
            "    ResponsiveHelper.categoryColumns, ResponsiveHelper.bannerHeight,\n"
            "    ResponsiveHelper.bannerFraction, ResponsiveHelper.horizontalPadding,\n"
            "    ResponsiveHelper.isMobile, ResponsiveHelper.isTablet,\n"
            "    ResponsiveHelper.isDesktop] }",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // The sizes go from Expanded through Medium to Compact and back, so each limit is crossed
        // once downwards and once upwards.
        const QList<QPair<QSizeF, QVariantList>> steps{
            {{1280, 800}, {4, 8, 250, 0.6, 24, false, false, true}},
            {{800, 800}, {3, 6, 200, 0.7, 20, false, true, false}},
            {{420, 800}, {2, 4, 150, 0.8, 16, true, false, false}},
            {{800, 800}, {3, 6, 200, 0.7, 20, false, true, false}},
            {{1280, 800}, {4, 8, 250, 0.6, 24, false, false, true}},
        };
        for (const auto& [size, expected] : steps) {
            helper->setWindowSize(size);
            const QVariantList seen = root->property("seen").toList();
            // Must come before the loop, which indexes both lists by the length of one.
            QCOMPARE(seen.size(), expected.size());
            // Both sides are compared as doubles, so it does not matter whether QML returns 4 as
            // an integer or a real, and true and false count as 1 and 0.
            for (int i = 0; i < seen.size(); ++i)
                QVERIFY2(seen.at(i).toDouble() == expected.at(i).toDouble(),
                         qPrintable(QStringLiteral("at %1 wide, value %2: %3, not %4")
                                        .arg(size.width())
                                        .arg(i)
                                        .arg(seen.at(i).toString(), expected.at(i).toString())));
        }
    }

    void contentFrameCapsTheWidthOutsideCompactWindows_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("childWidth");
        QTest::addColumn<double>("childX");
        // Outside Compact the child is centred, so x is half of what the cap leaves: (1280 - 640)
        // / 2 = 320 and (700 - 640) / 2 = 30. At 500 it fills the frame from x 0.
        QTest::newRow("1280 wide") << 1280.0 << 640.0 << 320.0;
        QTest::newRow("700 wide, narrower than the cap") << 700.0 << 640.0 << 30.0;
        QTest::newRow("500 wide (compact)") << 500.0 << 500.0 << 0.0;
    }

    void contentFrameCapsTheWidthOutsideCompactWindows() {
        QFETCH(double, width);
        QFETCH(double, childWidth);
        QFETCH(double, childX);
        // The scene has no window of its own to report a size, so the width is given twice: here
        // to the helper, and below to the root item.
        ResponsiveHelper::instance()->setWindowSize(QSizeF(width, 800));
        QQmlEngine engine;
        engine.addImportPath("qrc:/");
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Velmora\n"
                          "Item { width: " +
                              QByteArray::number(width) +
                              "; height: 800\n"
                              "  property Item child: inner\n"
                              "  ContentFrame { anchors.fill: parent; maxWidth: 640\n"
                              "    Item { id: inner; width: parent.width; height: 10 } } }",
                          QUrl());
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        // An id cannot be reached from C++, so the root passes the inner item out through its
        // child property.
        auto* child = root->property("child").value<QQuickItem*>();
        QCOMPARE(child->width(), childWidth);
        // Mapped to the root because the child's own x counts only from its direct parent and
        // would miss an offset made by the frame around it.
        const QPointF topLeft = child->mapToItem(root.get(), QPointF(0, 0));
        QCOMPARE(topLeft, QPointF(childX, 0));
    }
};

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"

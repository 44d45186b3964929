// What a screen reader learns of a control's state through the accessibility layer: only the
// node of the focus item reports focused (not the page or list around it), a control enabled or
// disabled and a tab or package selected or left send the change, a progress bar has a value
// to read, and a question that opens or closes is told on the AT-SPI bus as the bridge tells a
// state change.

#include "gallery_fixture.h"
#include "screen_reader.h"
#include "shared/widget/atspi_state_signal.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

namespace {

QQuickItem* named(QQuickItem* root, const QString& name) {
    return root->findChild<QQuickItem*>(name);
}

// The object names of the nodes under `root` that report focused.
QStringList focusedNodes(QQuickItem* root) {
    QStringList found;
    QList<QQuickItem*> items = root->findChildren<QQuickItem*>();
    items.prepend(root);
    for (QQuickItem* item : std::as_const(items)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        if (iface && iface->state().focused)
            found.append(item->objectName());
    }
    return found;
}

} // namespace

class TstAccessibleStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyTheFocusItemIsFocused_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("field in a page") << "field";
        QTest::newRow("button") << "button";
        QTest::newRow("tab") << "tab";
    }
    void onlyTheFocusItemIsFocused() {
        QFETCH(QString, focus);
        ScreenReader reader;
        QmlFixture fixture;
        QQuickItem* stage = fixture.load(QStringLiteral("AccessibleStateStage.qml"), {400, 400});
        QVERIFY(stage);
        QQuickItem* item = named(stage, focus);
        QVERIFY(item);
        item->forceActiveFocus();
        QTRY_VERIFY(item->hasActiveFocus());
        QCOMPARE(focusedNodes(stage), QStringList{focus});
    }

    // Each change reaches the reader once, as a change the bridge passes on, with the state
    // after it.
    void changesAreSent_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property");
        QTest::addColumn<bool>("value");
        QTest::newRow("disabled") << "button"
                                  << "enabled" << false;
        QTest::newRow("tab disabled") << "tab"
                                      << "enabled" << false;
        QTest::newRow("selected") << "tab"
                                  << "selected" << true;
    }
    void changesAreSent() {
        QFETCH(QString, control);
        QFETCH(QString, property);
        QFETCH(bool, value);
        ScreenReader reader;
        // Qt hands accessibility events on only while a platform bridge is active (an AT-SPI
        // bus with a reader on it); the offscreen platform has none.
        if (!QAccessible::isActive())
            QSKIP("no accessibility bridge: the platform passes no events on");
        QmlFixture fixture;
        QQuickItem* stage = fixture.load(QStringLiteral("AccessibleStateStage.qml"), {400, 400});
        QVERIFY(stage);
        QQuickItem* item = named(stage, control);
        QVERIFY(item);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        QVERIFY(iface);
        QObject* attached = nullptr;
        for (QObject* child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached"))
                attached = child;
        }
        QObject* target =
            property == QLatin1String("enabled") ? static_cast<QObject*>(item) : attached;
        QVERIFY(target);

        // There and back: each way is heard once.
        for (const bool set : {value, !value}) {
            ScreenReader::changes().clear();
            target->setProperty(qPrintable(property), set);
            QList<ScreenReader::Change> heard;
            for (const ScreenReader::Change& change : std::as_const(ScreenReader::changes())) {
                if (change.object != item)
                    continue;
                if (property == QLatin1String("enabled") ? change.changed.disabled
                                                         : change.type != QAccessible::StateChanged)
                    heard.append(change);
            }
            QCOMPARE(heard.size(), 1);
            if (property == QLatin1String("enabled")) {
                QCOMPARE(bool(heard.first().state.disabled), !set);
            } else {
                QCOMPARE(heard.first().type,
                         set ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
                QCOMPARE(bool(heard.first().state.selected), set);
            }
        }
    }

    // The bar's value is read as the bar shows it, and a screen reader cannot set it.
    void progressHasAValue() {
        ScreenReader reader;
        QmlFixture fixture;
        QQuickItem* stage = fixture.load(QStringLiteral("AccessibleStateStage.qml"), {400, 400});
        QVERIFY(stage);
        QQuickItem* bar = named(stage, QStringLiteral("progress"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QAccessibleValueInterface* value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), 0.25);
        QCOMPARE(value->minimumValue().toDouble(), 0.0);
        QCOMPARE(value->maximumValue().toDouble(), 1.0);
        bar->setProperty("value", 0.5);
        QCOMPARE(value->currentValue().toDouble(), 0.5);
        value->setCurrentValue(0.9);
        QCOMPARE(bar->property("value").toDouble(), 0.5);
    }

    // Qt 6.4's bridge drops an expanded change: the signals it would send go out instead, on the
    // node's path, packed as the bridge packs a state change. Collapsed comes first (a reader that
    // kept the old collapsed state would otherwise still hear it after the node opened), then
    // expanded, the one a reader answers.
    void expandedChangeReachesTheBus() {
        ScreenReader reader;
        QList<QDBusMessage> sent;
        velmora::atspi::setSignalSink(
            [&sent](const QDBusMessage& message) { sent.append(message); });
        const auto restore = qScopeGuard([] { velmora::atspi::setSignalSink({}); });
        QmlFixture fixture;
        QQuickItem* stage = fixture.load(QStringLiteral("AccessibleStateStage.qml"), {400, 400});
        QVERIFY(stage);
        QQuickItem* question = named(stage, QStringLiteral("question"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(question);
        QVERIFY(iface);
        const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                             QString::number(QAccessible::uniqueId(iface));
        for (const bool expanded : {true, false}) {
            sent.clear();
            question->setProperty("expanded", expanded);
            QStringList heard;
            for (const QDBusMessage& message : std::as_const(sent)) {
                QCOMPARE(message.type(), QDBusMessage::SignalMessage);
                QCOMPARE(message.path(), path);
                QCOMPARE(message.interface(), QStringLiteral("org.a11y.atspi.Event.Object"));
                QCOMPARE(message.member(), QStringLiteral("StateChanged"));
                const QVariantList args = message.arguments();
                QCOMPARE(args.size(), 5);
                QCOMPARE(args.at(2).toInt(), 0);
                QCOMPARE(args.at(3).metaType(), QMetaType::fromType<QDBusVariant>());
                QCOMPARE(args.at(4).metaType(), QMetaType::fromType<QVariantMap>());
                heard.append(args.at(0).toString() + u' ' + QString::number(args.at(1).toInt()));
            }
            QCOMPARE(heard, (QStringList{QStringLiteral("collapsed %1").arg(int(!expanded)),
                                         QStringLiteral("expanded %1").arg(int(expanded))}));
        }
        // The same value again is no change.
        sent.clear();
        question->setProperty("expanded", false);
        QCOMPARE(sent.size(), 0);
    }
};

QTEST_MAIN(TstAccessibleStates)
#include "tst_accessible_states.moc"

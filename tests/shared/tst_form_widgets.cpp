#include "accessible_nodes.h"
#include "gallery_fixture.h"
#include "screen_reader.h"
#include "shared/widget/widget_enums.h"

#include <QAccessible>
#include <QColor>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;

namespace {

// The nodes of the window that stand for `item` or something inside it.
QList<QAccessibleInterface*> nodesOf(QQuickWindow* window, QQuickItem* item) {
    QList<QAccessibleInterface*> inside;
    for (QAccessibleInterface* node :
         accessibleNodes(QAccessible::queryAccessibleInterface(window))) {
        auto* nodeItem = qobject_cast<QQuickItem*>(node->object());
        if (nodeItem && (nodeItem == item || item->isAncestorOf(nodeItem)))
            inside.append(node);
    }
    return inside;
}

// Everything a screen reader can read of a node.
QString readable(QAccessibleInterface* node) {
    QString all = node->text(QAccessible::Name) + u'\n' + node->text(QAccessible::Description) +
                  u'\n' + node->text(QAccessible::Value);
    if (QAccessibleTextInterface* text = node->textInterface())
        all += u'\n' + text->text(0, text->characterCount());
    return all;
}

// The interfaces Qt's accessible cache takes in while it lives, read from the cache's own debug
// log ("insert - id: <id> iface: ... obj=<class>(<address>)"): the id, and the object with the
// class it had then. Qt keeps one interface per object and class: an item whose interface was made
// while its base type was being built gets another under its own type.
struct CacheInserts {
    QList<QAccessible::Id> ids;
    QStringList objects;

    CacheInserts() {
        current() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.cache.debug=true"));
        previous() = qInstallMessageHandler(&CacheInserts::handle);
    }
    ~CacheInserts() {
        qInstallMessageHandler(previous());
        QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.cache.debug=false"));
        current() = nullptr;
    }
    CacheInserts(const CacheInserts&) = delete;
    CacheInserts& operator=(const CacheInserts&) = delete;

private:
    static CacheInserts*& current() {
        static CacheInserts* made = nullptr;
        return made;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (qstrcmp(context.category, "qt.accessibility.cache") == 0) {
            static const QRegularExpression insert(
                QStringLiteral("^insert - id: (\\d+).* obj=(\\w+\\(0x[0-9a-f]+\\))"));
            if (const QRegularExpressionMatch match = insert.match(text);
                match.hasMatch() && current()) {
                current()->ids.append(match.captured(1).toUInt());
                current()->objects.append(match.captured(2));
            }
            return;
        }
        if (previous())
            previous()(type, context, text);
    }
};

} // namespace

// The shared button's states and colours, and the text field's error and multi-line forms.
class TstFormWidgets : public QObject {
    Q_OBJECT
    std::unique_ptr<QmlFixture> qml;
    QQuickItem* stage = nullptr;

    QQuickItem* part(const char* name) { return stage->property(name).value<QQuickItem*>(); }
    void click(QQuickItem* item) {
        QTest::mouseClick(
            qml->window(), Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    static bool spinnerShown(QQuickItem* button) {
        for (QQuickItem* item : button->findChildren<QQuickItem*>()) {
            if (QByteArray(item->metaObject()->className()).startsWith("Spinner"))
                return item->isVisible();
        }
        return false;
    }
    // Types Latin letters into whatever holds the focus.
    void typeKeys(const char* letters) {
        for (const char* c = letters; *c; ++c)
            QTest::keyClick(qml->window(), *c);
    }
    static QColor color(QQuickItem* item, const char* role) {
        return item->property(role).value<QColor>();
    }

private Q_SLOTS:
    void init() {
        qml = std::make_unique<QmlFixture>();
        stage = qml->load(QStringLiteral("FormStage.qml"), {400, 700});
        QVERIFY2(stage, qPrintable(qml->warnings().join(u'\n')));
    }
    void cleanup() {
        QVERIFY2(qml->warnings().isEmpty(), qPrintable(qml->warnings().join(u'\n')));
        qml.reset();
    }

    void buttonStates_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("reacts");
        QTest::addColumn<bool>("spinner");
        QTest::newRow("enable") << int(ButtonState::Enable) << true << false;
        QTest::newRow("disable") << int(ButtonState::Disable) << false << false;
        QTest::newRow("loading") << int(ButtonState::Loading) << false << true;
    }
    void buttonStates() {
        QFETCH(int, state);
        QFETCH(bool, reacts);
        QFETCH(bool, spinner);
        QQuickItem* button = part("button");
        button->setProperty("buttonState", state);
        QCOMPARE(spinnerShown(button), spinner);
        click(button);
        QTRY_COMPARE(stage->property("presses").toInt(), reacts ? 1 : 0);
        // Back to enable: the label is back and taps count again.
        button->setProperty("buttonState", int(ButtonState::Enable));
        QVERIFY(!spinnerShown(button));
        click(button);
        QTRY_COMPARE(stage->property("presses").toInt(), reacts ? 2 : 1);
        QCOMPARE(button->height(), 48.0);
    }

    void disabledColours() {
        QQuickItem* button = part("button");
        const QColor fill = color(button, "fillColor");
        const QColor text = color(button, "contentColor");
        button->setProperty("buttonState", int(ButtonState::Disable));
        QVERIFY(qAbs(color(button, "fillColor").alphaF() - fill.alphaF() * 0.5) < 0.01);
        QVERIFY(qAbs(color(button, "contentColor").alphaF() - text.alphaF() * 0.5) < 0.01);
        // An outlined button keeps a given text colour; its outline goes to half.
        QQuickItem* outlined = part("outlined");
        outlined->setProperty("buttonState", int(ButtonState::Disable));
        QCOMPARE(color(outlined, "contentColor"), QColor(0xFFC0392B));
        QVERIFY(qAbs(color(outlined, "outlineColor").alphaF() - 0.5) < 0.01);
    }

    // An empty error text still puts the field in its error state, without an error line.
    void errorWithoutText() {
        QQuickItem* field = part("field");
        QQuickItem* plain = part("plainField");
        QCOMPARE(field->height(), plain->height());
        field->setProperty("errorText", QStringLiteral("Format email tidak valid"));
        QVERIFY(field->height() > plain->height());
    }

    void multiLineField() {
        QQuickItem* notes = part("notes");
        QQuickItem* input = notes->property("input").value<QQuickItem*>();
        QVERIFY(notes->property("multiLine").toBool());
        QVERIFY(input->property("inputMethodHints").toInt() & Qt::ImhMultiLine);
        QVERIFY(notes->height() > part("plainField")->height());
        input->forceActiveFocus();
        QTest::keyClick(qml->window(), 'a');
        QTest::keyClick(qml->window(), Qt::Key_Return);
        QTest::keyClick(qml->window(), 'b');
        QCOMPARE(notes->property("text").toString(), QStringLiteral("a\nb"));
    }

    // Tab and Shift+Tab move between the fields in reading order and never type a tab, in a
    // one-line field and in a multi-line one alike.
    void tabMovesFocus_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("forward");
        QTest::addColumn<QString>("backward");
        QTest::newRow("one line") << "plainField"
                                  << "field"
                                  << "outlined";
        QTest::newRow("multi-line") << "notes"
                                    << "secret"
                                    << "field";
    }
    void tabMovesFocus() {
        QFETCH(QString, from);
        QFETCH(QString, forward);
        QFETCH(QString, backward);
        auto input = [this](const QString& name) {
            return part(qPrintable(name))->property("input").value<QQuickItem*>();
        };
        auto focused = [this](const QString& name) {
            QQuickItem* item = part(qPrintable(name));
            QQuickItem* in = item->property("input").value<QQuickItem*>();
            return (in ? in : item)->hasActiveFocus();
        };
        input(from)->forceActiveFocus();
        QTest::keyClick(qml->window(), 'x');
        QTest::keyClick(qml->window(), Qt::Key_Tab);
        QVERIFY(focused(forward));
        QTest::keyClick(qml->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(focused(from));
        QTest::keyClick(qml->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(focused(backward));
        QCOMPARE(part(qPrintable(from))->property("text").toString(), QStringLiteral("x"));
    }

    // The obscured field is one input in password mode: what is typed is its text, Enter submits
    // it, and nothing else inside the field can take the focus.
    void obscuredFieldIsOneInput() {
        QQuickItem* secret = part("secret");
        auto* input = secret->property("input").value<QQuickItem*>();
        QCOMPARE(input->property("echoMode").toInt(), 2); // TextInput.Password
        input->forceActiveFocus();
        for (const char c : {'a', 'b', '1'})
            QTest::keyClick(qml->window(), c);
        QCOMPARE(secret->property("text").toString(), QStringLiteral("ab1"));
        QTest::keyClick(qml->window(), Qt::Key_Return);
        QCOMPARE(stage->property("submits").toInt(), 1);
        int focusable = 0;
        for (QQuickItem* item : secret->findChildren<QQuickItem*>())
            focusable += item->isVisible() && item->activeFocusOnTab() ? 1 : 0;
        QCOMPARE(focusable, 1);
        // Shown again: the same input, the same text.
        secret->setProperty("obscureText", false);
        QCOMPARE(secret->property("input").value<QQuickItem*>(), input);
        QCOMPARE(input->property("echoMode").toInt(), 0);
        QCOMPARE(input->property("displayText").toString(), QStringLiteral("ab1"));
    }

    // Each field holds one input, a one-line field or a text area, and nothing else that takes
    // text.
    void oneInputPerField_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("one line") << "plainField";
        QTest::newRow("multi-line") << "notes";
        QTest::newRow("password") << "secret";
    }
    void oneInputPerField() {
        QFETCH(QString, field);
        int inputs = 0;
        for (QQuickItem* item : part(qPrintable(field))->findChildren<QQuickItem*>())
            inputs += item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") ? 1 : 0;
        QCOMPARE(inputs, 1);
        QVERIFY(qml->warnings().filter(QStringLiteral("Binding loop")).isEmpty());
    }

    // The page's binding on `text` outlives the member's edits, as it would on a plain input:
    // what the page sets later still shows.
    void bindingOnTextStays() {
        QQuickItem* bound = part("bound");
        auto* input = bound->property("input").value<QQuickItem*>();
        QCOMPARE(bound->property("text").toString(), QStringLiteral("awal"));
        input->forceActiveFocus();
        QTest::keyClick(qml->window(), Qt::Key_End);
        QTest::keyClick(qml->window(), 'x');
        QCOMPARE(bound->property("text").toString(), QStringLiteral("awalx"));
        stage->setProperty("boundText", QStringLiteral("baru"));
        QCOMPARE(bound->property("text").toString(), QStringLiteral("baru"));
        QCOMPARE(input->property("displayText").toString(), QStringLiteral("baru"));
    }

    // A screen reader that starts after the field is shown (as Orca does) hears a named password
    // field, and can read back none of what was typed.
    void passwordFieldToAScreenReader() {
        QQuickItem* secret = part("secret");
        auto* input = secret->property("input").value<QQuickItem*>();
        input->forceActiveFocus();
        for (const char c : {'k', 'u', 'n', 'c', 'i'})
            QTest::keyClick(qml->window(), c);
        QAccessible::setActive(true);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().passwordEdit);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Password"));
        QVERIFY(!iface->text(QAccessible::Value).contains(QStringLiteral("kunci")));
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 5);
        QVERIFY(!text->text(0, 5).contains(QStringLiteral("kunci")));
        QCOMPARE(secret->property("text").toString(), QStringLiteral("kunci"));
        QAccessible::setActive(false);
    }

    // What a member typed is read back through the field's one node: as typed in a plain field,
    // never in an obscured one, and in no other node of the field either.
    void fieldsToAScreenReader_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("obscured");
        QTest::newRow("plain") << "plainField"
                               << "Budi Santoso"
                               << "Nama" << false;
        QTest::newRow("named by its page") << "voucher"
                                           << "VC-2024"
                                           << "Kode Voucher" << false;
        QTest::newRow("multi-line") << "notes"
                                    << "baris satu"
                                    << "Catatan" << false;
        QTest::newRow("search box named by its page") << "search"
                                                      << "sejarah"
                                                      << "Cari judul atau penulis" << false;
        QTest::newRow("obscured") << "secret"
                                  << "kunci9"
                                  << "Password" << true;
        QTest::newRow("obscured, root given a text role") << "pin"
                                                          << "4321x"
                                                          << "PIN" << true;
    }
    void fieldsToAScreenReader() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, obscured);
        QAccessible::setActive(true);
        QQuickItem* root = part(qPrintable(field));
        auto* input = root->property("input").value<QQuickItem*>();
        input->forceActiveFocus();
        for (const QChar c : typed)
            QTest::keyClick(qml->window(), c.toLatin1());
        QCOMPARE(root->property("text").toString(), typed);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(bool(iface->state().passwordEdit), obscured);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), typed.size());
        if (!obscured) {
            QCOMPARE(iface->text(QAccessible::Value), typed);
            QCOMPARE(text->text(0, text->characterCount()), typed);
        }

        // One node for the field, and the typed secret nowhere in the field's nodes.
        int editable = 0;
        for (QAccessibleInterface* node : nodesOf(qml->window(), root)) {
            editable += node->role() == QAccessible::EditableText ? 1 : 0;
            if (obscured)
                QVERIFY2(!readable(node).contains(typed), qPrintable(readable(node)));
        }
        QCOMPARE(editable, 1);
        QAccessible::setActive(false);
    }

    // A control that takes no input says so to a screen reader and is not offered as a place for
    // the focus; one that does is available. The press action is listed once.
    void unavailableControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("button enabled") << "button" << int(ButtonState::Enable) << true;
        QTest::newRow("button disabled") << "button" << int(ButtonState::Disable) << false;
        QTest::newRow("button busy") << "button" << int(ButtonState::Loading) << false;
        QTest::newRow("link enabled") << "link" << -1 << true;
        QTest::newRow("link disabled") << "link" << -1 << false;
    }
    void unavailableControls() {
        QFETCH(QString, control);
        QFETCH(int, state);
        QFETCH(bool, enabled);
        QAccessible::setActive(true);
        QQuickItem* item = part(qPrintable(control));
        if (state >= 0)
            item->setProperty("buttonState", state);
        else
            item->setEnabled(enabled);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(bool(iface->state().disabled), !enabled);
        QCOMPARE(bool(iface->state().focusable), enabled);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().count(QAccessibleActionInterface::pressAction()), 1);
        QAccessible::setActive(false);
    }

    // A screen reader opens the drop-down's list as a click does.
    void comboBoxOpensOnPress() {
        QAccessible::setActive(true);
        QQuickItem* combo = part("combo");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        auto* popup = combo->property("popup").value<QObject*>();
        QVERIFY(popup && !popup->property("visible").toBool());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(popup->property("visible").toBool());
        QAccessible::setActive(false);
    }

    // The drop-down's open list as the keys and a screen reader use it: the focus is on the
    // chosen row, which alone reads selected, and every row can be focused and pressed. A row is
    // picked by the reader's press, Return or Space; Escape closes the list without a pick; either
    // way the focus comes back to the box.
    void comboList_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("activations");
        QTest::newRow("row pressed by the reader")
            << false << QStringList{"press:Jurnal"} << 1 << 1;
        QTest::newRow("chosen row pressed again") << false << QStringList{"press:Buku"} << 0 << 1;
        QTest::newRow("Down, Return") << true << QStringList{"key:down", "key:return"} << 1 << 1;
        QTest::newRow("Down, Space") << true << QStringList{"key:down", "key:space"} << 1 << 1;
        QTest::newRow("Down, Up, Return")
            << true << QStringList{"key:down", "key:up", "key:return"} << 0 << 1;
        QTest::newRow("Down, Escape") << true << QStringList{"key:down", "key:escape"} << 0 << 0;
        QTest::newRow("reader focuses a row, Escape")
            << false << QStringList{"focus:Jurnal", "key:escape"} << 0 << 0;
    }
    void comboList() {
        QFETCH(bool, byKeys);
        QFETCH(QStringList, steps);
        QFETCH(int, chosen);
        QFETCH(int, activations);
        ScreenReader reader;
        QQuickItem* combo = part("combo");
        QSignalSpy activated(combo, SIGNAL(activated(int)));
        auto* list = combo->property("popup").value<QObject*>();
        if (byKeys) {
            combo->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(qml->window(), Qt::Key_Space);
        } else {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(combo);
            QVERIFY(box && box->actionInterface());
            box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QTRY_VERIFY(list->property("opened").toBool());

        const auto rows = [this] {
            QMap<QString, QAccessibleInterface*> found;
            for (QAccessibleInterface* node :
                 accessibleNodes(QAccessible::queryAccessibleInterface(qml->window()))) {
                if (node->role() == QAccessible::ListItem)
                    found.insert(node->text(QAccessible::Name), node);
            }
            return found;
        };
        QCOMPARE(rows().keys(), (QStringList{"Buku", "Jurnal"}));
        for (QAccessibleInterface* row : rows()) {
            const bool current = row->text(QAccessible::Name) == QLatin1String("Buku");
            QCOMPARE(bool(row->state().selected), current);
            QCOMPARE(bool(row->state().focused), current);
            QVERIFY(row->state().focusable);
            QVERIFY(row->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }

        for (const QString& step : std::as_const(steps)) {
            const QString what = step.section(u':', 1);
            if (step.startsWith(QLatin1String("press:"))) {
                rows().value(what)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
            } else if (step.startsWith(QLatin1String("focus:"))) {
                rows().value(what)->actionInterface()->doAction(
                    QAccessibleActionInterface::setFocusAction());
                QTRY_VERIFY(rows().value(what)->state().focused);
            } else {
                const QMap<QString, Qt::Key> keys{{"down", Qt::Key_Down},
                                                  {"up", Qt::Key_Up},
                                                  {"return", Qt::Key_Return},
                                                  {"space", Qt::Key_Space},
                                                  {"escape", Qt::Key_Escape}};
                QTest::keyClick(qml->window(), keys.value(what));
                // The focus follows the keys from row to row.
                if (what == QLatin1String("down") || what == QLatin1String("up")) {
                    const int highlighted = combo->property("highlightedIndex").toInt();
                    QTRY_VERIFY(
                        rows().value(highlighted == 1 ? "Jurnal" : "Buku")->state().focused);
                }
            }
        }
        QTRY_VERIFY(!list->property("visible").toBool());
        QCOMPARE(combo->property("currentIndex").toInt(), chosen);
        QCOMPARE(activated.count(), activations);
        QTRY_VERIFY(combo->hasActiveFocus());
        QAccessible::setActive(false);
    }

    // A picker's wheel reads as a spin box called by its name whose value is the number of the
    // row shown; Up and Down and the reader's actions turn it one row and stop at its ends; a
    // value set outright turns it there, or to the nearer end.
    void pickerWheel_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("value");
        QTest::newRow("Up") << QStringList{"key:up"} << 2021;
        QTest::newRow("Up, Up, Down") << QStringList{"key:up", "key:up", "key:down"} << 2021;
        QTest::newRow("Down at the top") << QStringList{"key:down"} << 2020;
        QTest::newRow("increase twice") << QStringList{"increase", "increase"} << 2022;
        QTest::newRow("decrease at the top") << QStringList{"decrease"} << 2020;
        QTest::newRow("set") << QStringList{"set:2023"} << 2023;
        QTest::newRow("set past the end") << QStringList{"set:2100"} << 2024;
        QTest::newRow("set before the start") << QStringList{"set:1990"} << 2020;
        QTest::newRow("Up at the end") << QStringList{"set:2024", "key:up"} << 2024;
    }
    void pickerWheel() {
        QFETCH(QStringList, steps);
        QFETCH(int, value);
        ScreenReader reader;
        QQuickItem* wheel = part("wheel");
        wheel->forceActiveFocus(Qt::TabFocusReason);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(wheel);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Tahun"));
        QVERIFY(iface->state().focused);
        QAccessibleValueInterface* values = iface->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->currentValue().toInt(), 2020);
        QCOMPARE(values->minimumValue().toInt(), 2020);
        QCOMPARE(values->maximumValue().toInt(), 2024);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        for (const QString& step : std::as_const(steps)) {
            if (step == QLatin1String("key:up"))
                QTest::keyClick(qml->window(), Qt::Key_Up);
            else if (step == QLatin1String("key:down"))
                QTest::keyClick(qml->window(), Qt::Key_Down);
            else if (step == QLatin1String("increase"))
                actions->doAction(QAccessibleActionInterface::increaseAction());
            else if (step == QLatin1String("decrease"))
                actions->doAction(QAccessibleActionInterface::decreaseAction());
            else
                values->setCurrentValue(step.section(u':', 1).toInt());
        }
        QCOMPARE(values->currentValue().toInt(), value);
        QCOMPARE(iface->text(QAccessible::Description), QString::number(value));
        QCOMPARE(wheel->property("currentIndex").toInt(), value - 2020);
        // The wheel itself stands for the Tumbler inside it.
        QCOMPARE(iface->childCount(), 0);
        QAccessible::setActive(false);
    }

    // A field's error is spoken as it appears, from inside the field it belongs to: a
    // notification node that becomes showing named with the error, whatever the order in which
    // the page sets the error state and the text, and again for a new error.
    void fieldErrorIsSpokenOnItsField_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("spoken");
        const QString wrong = QStringLiteral("Username atau password salah");
        const QString code = QStringLiteral("Kode perpustakaan tidak ditemukan");
        QTest::newRow("text, then error state")
            << QStringList{QStringLiteral("text:") + wrong, QStringLiteral("error")}
            << QStringList{wrong};
        QTest::newRow("error state, then text")
            << QStringList{QStringLiteral("error"), QStringLiteral("text:") + wrong}
            << QStringList{wrong};
        QTest::newRow("another error")
            << QStringList{QStringLiteral("error"), QStringLiteral("text:") + wrong,
                           QStringLiteral("text:") + code}
            << QStringList{wrong, code};
        QTest::newRow("error state without text")
            << QStringList{QStringLiteral("error")} << QStringList{};
        QTest::newRow("error cleared, then again")
            << QStringList{QStringLiteral("text:") + code, QStringLiteral("error"),
                           QStringLiteral("fine"), QStringLiteral("error")}
            << QStringList{code, code};
    }
    void fieldErrorIsSpokenOnItsField() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, spoken);
        ScreenReader reader;
        QQuickItem* field = part("plainField");
        ScreenReader::notificationsShown().clear();
        for (const QString& step : std::as_const(steps)) {
            if (step.startsWith(QLatin1String("text:")))
                field->setProperty("errorText", step.mid(5));
            else
                field->setProperty("isError", step == QLatin1String("error"));
        }
        QCOMPARE(ScreenReader::notificationsShown(), spoken);
        QStringList onField;
        for (QAccessibleInterface* node : nodesOf(qml->window(), field)) {
            if (node->role() == QAccessible::Notification)
                onField.append(node->text(QAccessible::Name));
        }
        QCOMPARE(onField, spoken.isEmpty() ? QStringList{} : QStringList{spoken.constLast()});
        QAccessible::setActive(false);
    }

    // A field locked while its form's step runs keeps the keyboard focus and its text, and takes
    // no typing: a screen reader does not follow the focus away and back.
    void lockedFieldKeepsTheFocus() {
        QQuickItem* field = part("plainField");
        auto* input = field->property("input").value<QQuickItem*>();
        QVERIFY(input);
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        typeKeys("budi");
        QCOMPARE(field->property("text").toString(), QStringLiteral("budi"));
        field->setProperty("locked", true);
        QVERIFY(input->hasActiveFocus());
        typeKeys("x");
        QCOMPARE(field->property("text").toString(), QStringLiteral("budi"));
        field->setProperty("locked", false);
        QVERIFY(input->hasActiveFocus());
        typeKeys("s");
        QCOMPARE(field->property("text").toString(), QStringLiteral("budis"));
    }

    // Qt's accessible cache holds one interface per object: every interface it takes in is the
    // one a screen reader gets for that object. (A second one for the same object is overwritten
    // by this Qt, kept beside the first by later ones, and asserted against by a Qt built with
    // its checks.)
    void oneInterfacePerObject() {
        // Qt makes an item's interface as the item is made: the form is made again while the
        // inserts are counted.
        qml.reset();
        CacheInserts inserts;
        qml = std::make_unique<QmlFixture>();
        stage = qml->load(QStringLiteral("FormStage.qml"), {400, 700});
        QVERIFY(stage);
        ScreenReader reader;
        QVERIFY(!accessibleNodes(QAccessible::queryAccessibleInterface(qml->window())).isEmpty());
        QQuickItem* combo = part("combo");
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(combo);
        QVERIFY(box && box->actionInterface());
        box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        auto* list = combo->property("popup").value<QObject*>();
        QTRY_VERIFY(list->property("opened").toBool());
        const QList<QAccessibleInterface*> nodes =
            accessibleNodes(QAccessible::queryAccessibleInterface(qml->window()));
        QVERIFY(nodes.size() > 3);
        QVERIFY(inserts.ids.size() >= nodes.size());
        // No object took in two interfaces as the same class.
        QStringList twice = inserts.objects;
        twice.removeDuplicates();
        QCOMPARE(twice.size(), inserts.objects.size());
        // And the interface a reader gets for an object is the one the cache took in for it.
        int checked = 0;
        for (const QAccessible::Id id : std::as_const(inserts.ids)) {
            QAccessibleInterface* iface = QAccessible::accessibleInterface(id);
            QObject* object = iface ? iface->object() : nullptr;
            // One made under a base type while the object was being built has a newer one
            // under the object's own type (told apart from a true second one above).
            if (!object ||
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)) > id)
                continue;
            ++checked;
            QVERIFY2(QAccessible::queryAccessibleInterface(object) == iface,
                     qPrintable(QStringLiteral("a second interface for %1")
                                    .arg(QString::fromLatin1(object->metaObject()->className()))));
        }
        QVERIFY(checked >= nodes.size());
        QAccessible::setActive(false);
    }

    // A focused button activates with Space, Return and Enter; a disabled or busy one is out of
    // the tab chain and ignores keys.
    void keyboardActivation_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::newRow("space") << int(ButtonState::Enable) << int(Qt::Key_Space) << 1;
        QTest::newRow("return") << int(ButtonState::Enable) << int(Qt::Key_Return) << 1;
        QTest::newRow("enter") << int(ButtonState::Enable) << int(Qt::Key_Enter) << 1;
        QTest::newRow("disabled") << int(ButtonState::Disable) << int(Qt::Key_Return) << 0;
        QTest::newRow("loading") << int(ButtonState::Loading) << int(Qt::Key_Space) << 0;
    }
    void keyboardActivation() {
        QFETCH(int, state);
        QFETCH(int, key);
        QFETCH(int, presses);
        QQuickItem* button = part("button");
        button->setProperty("buttonState", state);
        button->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(button->hasActiveFocus(), presses > 0);
        QCOMPARE(button->property("visualFocus").toBool(), presses > 0);
        QTest::keyClick(qml->window(), Qt::Key(key));
        QCOMPARE(stage->property("presses").toInt(), presses);
    }
};

QTEST_MAIN(TstFormWidgets)
#include "tst_form_widgets.moc"

#include "gallery_fixture.h"
#include "shared/widget/widget_enums.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

using namespace velmora;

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
        QTest::qWait(20);
    }
    static bool spinnerShown(QQuickItem* button) {
        for (QQuickItem* item : button->findChildren<QQuickItem*>()) {
            if (QByteArray(item->metaObject()->className()).startsWith("Spinner"))
                return item->isVisible();
        }
        return false;
    }
    static QColor color(QQuickItem* item, const char* role) {
        return item->property(role).value<QColor>();
    }

private slots:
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
        QCOMPARE(stage->property("presses").toInt(), reacts ? 1 : 0);
        // Back to enable: the label is back and taps count again.
        button->setProperty("buttonState", int(ButtonState::Enable));
        QVERIFY(!spinnerShown(button));
        click(button);
        QCOMPARE(stage->property("presses").toInt(), reacts ? 2 : 1);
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
};

QTEST_MAIN(TstFormWidgets)
#include "tst_form_widgets.moc"

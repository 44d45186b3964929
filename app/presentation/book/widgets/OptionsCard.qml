import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora

// One choice of the options sheet: a pill with a radio mark, the title and its subtitle, and a
// side note. A card that cannot be chosen is disabled, so that a screen reader says it is
// unavailable, and drawn at half opacity; no card reacts while the choice is being sent.
T.RadioButton {
    id: card

    property BookController controller
    property string optionValue
    property string title
    property string subtitle
    property string sideNote
    property bool enabledOption: true

    readonly property bool selected: controller.opsiTerpilih === optionValue
    readonly property bool reacts: enabledOption && controller.submitState !== ButtonState.Loading

    implicitHeight: 52
    enabled: enabledOption
    opacity: enabledOption ? 1 : 0.5
    focusPolicy: reacts ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: reacts
    padding: 0
    // The controller decides what is chosen; a click only asks.
    checkable: false
    checked: selected
    Accessible.name: title + " " + subtitle + (sideNote.length > 0 ? ", " + sideNote : "")
    Accessible.checkable: true
    Accessible.checked: selected
    onClicked: choose()

    ClickSupport { focusRadius: card.height / 2 }

    background: Rectangle {
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: card.selected ? ThemeController.colors.primary : ThemeController.colors.border
    }

    function choose() {
        if (card.reacts)
            card.controller.chooseOption(card.optionValue, card.enabledOption)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Dimens.spacingL
        anchors.rightMargin: Dimens.spacingL
        spacing: Dimens.spacingS

        Rectangle {
            width: 20
            height: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: card.selected ? ThemeController.colors.primary : ThemeController.colors.textMuted
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                visible: card.selected
                color: ThemeController.colors.primary
            }
        }
        Text {
            textFormat: Text.PlainText
            text: card.title
            color: ThemeController.colors.textPrimary
            font.pixelSize: Dimens.fontBody
            font.weight: Font.Bold
        }
        Text {
            Layout.fillWidth: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: card.subtitle
            color: ThemeController.colors.textPrimary
            font.pixelSize: Dimens.fontBody
        }
        Text {
            visible: card.sideNote.length > 0
            textFormat: Text.PlainText
            text: card.sideNote
            color: ThemeController.colors.textSecondary
            font.pixelSize: Dimens.fontCaption
        }
    }
}

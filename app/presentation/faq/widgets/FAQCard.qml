import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// One question; its answer shows while the card is open.
Clickable {
    id: card

    property string pertanyaan
    property string jawaban
    property bool open: false
    signal tapped()

    showsFocusRing: false
    text: pertanyaan.length > 0 ? pertanyaan : "-"
    // A screen reader reads the card as expanded or collapsed (the accessibility layer reads this
    // property); its press opens and closes the answer as a click does.
    readonly property bool expanded: open
    // The open answer is read with the question it belongs to.
    Accessible.description: open ? answer.text : ""
    onClicked: tapped()
    padding: Dimens.spacingM

    background: Rectangle {
        radius: Dimens.radiusS
        color: card.open ? ThemeController.translucent(ThemeController.colors.primary, 0.25) : "transparent"
        border.width: card.activeFocus ? 2 : 0
        border.color: ThemeController.colors.primary
    }
    contentItem: ColumnLayout {
        spacing: Dimens.spacingS
        RowLayout {
            Layout.fillWidth: true
            spacing: Dimens.spacingS
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.text
                font.pixelSize: Dimens.fontBody
                font.bold: true
                color: ThemeController.colors.primary
                horizontalAlignment: Text.AlignJustify
                wrapMode: Text.Wrap
            }
            TintedIcon {
                icon: card.open ? "assets/icons/chevron-up.svg" : "assets/icons/chevron-down.svg"
                color: ThemeController.colors.primary
                size: 18
            }
        }
        Text {
            id: answer
            objectName: "jawaban"
            Layout.fillWidth: true
            visible: card.open
            textFormat: Text.PlainText
            text: card.jawaban.length > 0 ? card.jawaban : "-"
            font.pixelSize: Dimens.fontBody
            font.weight: Font.Light
            color: ThemeController.colors.textPrimary
            horizontalAlignment: Text.AlignJustify
            wrapMode: Text.Wrap
        }
    }
}

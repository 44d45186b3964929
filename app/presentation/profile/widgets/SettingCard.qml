import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// One line of the settings list: icon, label, an optional side text and a forward arrow.
Clickable {
    id: card

    property string iconSource
    property color iconColor: ThemeController.colors.textPrimary
    property string label
    property string trailingText

    Layout.fillWidth: true
    implicitHeight: 52
    horizontalPadding: 16
    showsFocusRing: false
    Accessible.name: label

    background: Rectangle {
        radius: Dimens.radiusS
        color: card.down ? ThemeController.colors.surfaceAlt
             : (card.hovered || card.activeFocus ? ThemeController.translucent(ThemeController.colors.textPrimary, 0.05) : "transparent")
        border.width: card.activeFocus ? 2 : 0
        border.color: ThemeController.colors.primary
    }
    contentItem: RowLayout {
        spacing: Dimens.spacingM
        TintedIcon {
            icon: card.iconSource
            color: card.iconColor
            size: 22
        }
        Text {
            Layout.fillWidth: true
            text: card.label
            font.pixelSize: Dimens.fontBody
            font.bold: true
            color: ThemeController.colors.textPrimary
            elide: Text.ElideRight
        }
        Text {
            visible: card.trailingText.length > 0
            textFormat: Text.PlainText
            text: card.trailingText
            font.pixelSize: Dimens.fontCaption
            color: ThemeController.colors.textSecondary
        }
        TintedIcon {
            icon: "assets/icons/chevron-right.svg"
            color: ThemeController.colors.textMuted
            size: 16
        }
    }
}

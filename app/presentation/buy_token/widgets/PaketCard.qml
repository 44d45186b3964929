import QtQuick
import QtQuick.Layouts
import Velmora

// One token package: its tokens, its extra active days, its price and a forward arrow.
Clickable {
    id: card
    property string token
    property string berlaku
    property string harga
    // The package the last payment choice was opened for.
    property bool chosen: false
    signal activated

    implicitHeight: 72
    showsFocusRing: false
    Accessible.name: token + ", " + harga
    Accessible.selectable: true
    Accessible.selected: chosen
    onClicked: card.activated()

    background: Rectangle {
        radius: Dimens.radiusM
        color: card.hovered ? ThemeController.colors.surfaceAlt : ThemeController.colors.surface
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? ThemeController.colors.primary : ThemeController.colors.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Dimens.spacingL
        spacing: Dimens.spacingM
        Column {
            Layout.fillWidth: true
            Text {
                text: card.token
                font.pixelSize: Dimens.fontSubtitle
                font.weight: Font.DemiBold
                color: ThemeController.colors.textPrimary
            }
            Text {
                text: card.berlaku
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
        }
        Text {
            text: card.harga
            font.pixelSize: Dimens.fontBody
            font.weight: Font.Bold
            color: ThemeController.colors.primary
        }
        TintedIcon { icon: "assets/icons/chevron-right.svg"; color: ThemeController.colors.textSecondary; size: 20 }
    }
}

import QtQuick
import QtQuick.Layouts
import Velmora

// One token package: its tokens, its extra active days, its price and a forward arrow.
Rectangle {
    id: card
    property string token
    property string berlaku
    property string harga
    signal activated

    implicitHeight: 72
    radius: Dimens.radiusM
    color: hover.hovered ? ThemeController.colors.surfaceAlt : ThemeController.colors.surface
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? ThemeController.colors.primary : ThemeController.colors.border
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: token + ", " + harga
    Accessible.onPressAction: card.activated()
    Keys.onReturnPressed: card.activated()
    Keys.onSpacePressed: card.activated()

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
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: card.activated() }
}

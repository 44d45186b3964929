import QtQuick
import QtQuick.Layouts
import Velmora

// One place where vouchers can be obtained: its picture, its name and a forward arrow.
Rectangle {
    id: card
    property string judul
    property string ikonUrl
    signal activated

    implicitHeight: 64
    radius: Dimens.radiusM
    color: hover.hovered ? ThemeController.colors.surfaceAlt : ThemeController.colors.surface
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? ThemeController.colors.primary : ThemeController.colors.border
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: judul
    Accessible.onPressAction: card.activated()
    Keys.onReturnPressed: card.activated()
    Keys.onSpacePressed: card.activated()

    RowLayout {
        anchors.fill: parent
        anchors.margins: Dimens.spacingM
        spacing: Dimens.spacingM
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: Dimens.radiusS
            color: ThemeController.colors.surfaceAlt
            clip: true
            Image {
                anchors.fill: parent
                source: card.ikonUrl
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: card.judul
            elide: Text.ElideRight
            font.pixelSize: Dimens.fontBody
            color: ThemeController.colors.textPrimary
        }
        TintedIcon {
            icon: "assets/icons/chevron-right.svg"
            color: ThemeController.colors.textSecondary
            size: 20
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: card.activated() }
}

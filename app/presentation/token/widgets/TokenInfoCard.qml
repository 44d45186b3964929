import QtQuick
import QtQuick.Layouts
import Velmora

// One place where vouchers can be obtained: its picture, its name and a forward arrow.
Clickable {
    id: card
    property string judul
    property string ikonUrl
    signal activated

    implicitHeight: 64
    showsFocusRing: false
    Accessible.name: judul
    onClicked: card.activated()

    background: Rectangle {
        radius: Dimens.radiusM
        color: card.hovered ? ThemeController.colors.surfaceAlt : ThemeController.colors.surface
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? ThemeController.colors.primary : ThemeController.colors.border
    }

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
}

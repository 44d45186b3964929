import QtQuick
import Velmora

// One chip of the catalogue filter bar: a pill with an icon and a label.
Clickable {
    id: chip
    property string iconPath
    property string label
    property bool active: false
    signal tapped

    readonly property color tone: active ? ThemeController.colors.primary
                                         : ThemeController.colors.textSecondary

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    focusRadius: height / 2
    text: label

    background: Rectangle {
        radius: height / 2
        color: chip.active ? ThemeController.translucent(chip.tone, 0.12) : "transparent"
        border.width: 1
        border.color: chip.active ? ThemeController.colors.primary : ThemeController.colors.border
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Dimens.spacingXs
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: chip.iconPath
            color: chip.tone
            size: 16
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.label
            color: chip.tone
            font.pixelSize: Dimens.fontCaption
        }
    }

    onClicked: chip.tapped()
}

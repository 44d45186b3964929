import QtQuick
import QtQuick.Controls
import Velmora

// A small arrow button of the cover carousel.
Clickable {
    id: panah
    property string iconPath
    property string tip
    signal tapped
    width: 36
    height: 36

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: ThemeController.colors.textSecondary
        opacity: panah.down ? 0.16 : (panah.hovered ? 0.08 : 0)
    }
    TintedIcon {
        anchors.centerIn: parent
        icon: panah.iconPath
        color: ThemeController.colors.textSecondary
        size: 20
    }
    focusRadius: width / 2
    text: tip

    ToolTip.visible: panah.hovered || panah.activeFocus
    ToolTip.text: tip
    onClicked: panah.tapped()
}

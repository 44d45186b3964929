import QtQuick
import QtQuick.Controls
import Velmora

// An icon command of the app bar; its tooltip is also its accessible name.
ToolButton {
    id: action

    property string icon
    property string tooltip

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    ToolTip.visible: hovered && tooltip.length > 0
    ToolTip.delay: 600
    ToolTip.text: tooltip

    contentItem: Item {
        TintedIcon {
            anchors.centerIn: parent
            icon: action.icon
            color: action.enabled ? ThemeController.colors.textPrimary : ThemeController.colors.textMuted
            size: Dimens.iconSize
        }
    }
}

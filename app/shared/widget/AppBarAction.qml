import QtQuick
import QtQuick.Controls
import Velmora

// An icon command of the app bar; its tooltip is also its accessible name.
ToolButton {
    id: action

    property string icon
    property string tooltip
    // A command in an "on" state may draw its icon in another colour role.
    property color iconColor: ThemeController.colors.textPrimary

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
            color: action.enabled ? action.iconColor : ThemeController.colors.textMuted
            size: Dimens.iconSize
        }
    }
}

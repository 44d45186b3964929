import QtQuick
import QtQuick.Templates as T
import Velmora

// An icon command of the app bar; its tooltip is also its accessible name.
Clickable {
    id: action

    // Resource path of the icon, e.g. "assets/icons/close.svg".
    property string iconPath
    property string tooltip
    // A command in an "on" state may draw its icon in another colour role.
    property color iconColor: ThemeController.colors.textPrimary
    // The menu this command opens, if any: its tooltip steps aside while the menu is shown,
    // which would otherwise cover the menu's first entry.
    property T.Popup opens: null

    implicitWidth: 40
    implicitHeight: 40
    // Reached by Tab; a click does not take the focus from the page (a reader's Space would
    // press the command again).
    focusPolicy: Qt.TabFocus
    focusRadius: width / 2
    Accessible.name: tooltip

    T.ToolTip.visible: (hovered || visualFocus) && tooltip.length > 0
                       && !(opens !== null && opens.visible)
    T.ToolTip.delay: 600
    T.ToolTip.text: tooltip

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ThemeController.colors.textPrimary
            opacity: action.down ? 0.12 : (action.hovered ? 0.06 : 0)
        }
    }

    contentItem: Item {
        TintedIcon {
            anchors.centerIn: parent
            icon: action.iconPath
            color: action.enabled ? action.iconColor : ThemeController.colors.textMuted
            size: Dimens.iconSize
        }
    }
}

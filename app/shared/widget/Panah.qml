import QtQuick
import QtQuick.Controls
import Velmora

// A small arrow button of the cover carousel.
Item {
    id: panah
    property string icon
    property string tip
    signal tapped
    width: 36
    height: 36

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: ThemeController.colors.textSecondary
        opacity: tap.pressed ? 0.16 : (hover.hovered ? 0.08 : 0)
    }
    TintedIcon {
        anchors.centerIn: parent
        icon: panah.icon
        color: ThemeController.colors.textSecondary
        size: 20
    }
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: tip
    Keys.onReturnPressed: panah.tapped()
    Keys.onEnterPressed: panah.tapped()
    Keys.onSpacePressed: panah.tapped()
    FocusRing { radiusOf: panah.width / 2 }

    ToolTip.visible: hover.hovered || panah.activeFocus
    ToolTip.text: tip
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { id: tap; onTapped: panah.tapped() }
}

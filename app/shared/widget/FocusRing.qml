import QtQuick
import Velmora

// The keyboard-focus outline of a custom control: drawn around its parent while the parent has
// the active focus.
Rectangle {
    property real radiusOf: 8
    anchors.fill: parent
    anchors.margins: -3
    radius: radiusOf + 3
    color: "transparent"
    border.width: 2
    border.color: ThemeController.colors.primary
    visible: parent && parent.activeFocus
    z: 100
}

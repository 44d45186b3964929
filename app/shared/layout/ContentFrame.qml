import QtQuick
import Velmora

// Keeps its content at most maxWidth wide, at the top centre; full width on a compact window.
// Children are laid out inside the framed area (use width: parent.width in them).
Item {
    id: frame

    property real maxWidth: 640
    default property alias content: area.data
    readonly property real frameWidth: ResponsiveHelper.isMobile ? width : Math.min(maxWidth, width)

    Item {
        id: area
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: frame.frameWidth
        height: frame.height
    }
}

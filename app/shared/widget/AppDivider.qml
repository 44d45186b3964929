import QtQuick
import Velmora

// A horizontal divider: a 1 px line in the border colour, centred in `height`.
Item {
    id: root
    implicitWidth: parent ? parent.width : 100
    implicitHeight: 16

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: ThemeController.colors.border
    }
}

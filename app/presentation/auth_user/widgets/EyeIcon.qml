import QtQuick
import Velmora

// The show/hide toggle of a password field: an eye, crossed out while the text is hidden.
Item {
    id: icon

    property bool hidden: true
    property color color: ThemeController.colors.textMuted
    signal tapped()

    implicitWidth: 50
    implicitHeight: 40

    Text {
        anchors.centerIn: parent
        text: "\u{1F441}"
        font.pixelSize: 16
        color: icon.color
    }
    Rectangle {
        visible: icon.hidden
        anchors.centerIn: parent
        width: 22
        height: 2
        rotation: -45
        color: icon.color
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: icon.tapped()
    }
}

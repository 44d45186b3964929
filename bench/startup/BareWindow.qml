import QtQuick
import QtQuick.Controls.Material

// The floor of the start-up benchmark: what Qt alone needs for a first screen of the splash's
// kind (a logo, a line of text, a busy indicator) in the host's style.
Rectangle {
    anchors.fill: parent
    color: "#ffffff"
    Material.theme: Material.Light

    Image {
        anchors.centerIn: parent
        width: parent.width / 2.2
        fillMode: Image.PreserveAspectFit
        source: "qrc:/VelmoraBareWindow/velmora-logo.png"
    }

    BusyIndicator {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: version.top; bottomMargin: 16 }
        running: true
    }

    Label {
        id: version
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        text: "Versi 1.0.0"
        font.pixelSize: 10
    }
}

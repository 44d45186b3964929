import QtQuick
import Velmora

// A library logo in a white circle with a thin outline, clipped round; the product logo stands
// in while there is no logo or it cannot be loaded.
Item {
    id: root

    property string source
    // Inset of the stand-in product logo from the circle's edge.
    property real fallbackMargin: 8
    // The colour around the circle, painted over the image's corners to round it.
    property color behind: ThemeController.colors.background
    readonly property bool loaded: logo.status === Image.Ready

    implicitWidth: 44
    implicitHeight: 44
    Accessible.role: Accessible.Graphic
    Accessible.name: "Logo perpustakaan"

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        // White in both themes, as the logos are drawn for a white ground.
        color: ThemeController.palette.onPrimary
    }
    Image {
        id: logo
        anchors.fill: parent
        visible: status === Image.Ready
        source: root.source
        fillMode: Image.PreserveAspectCrop
        smooth: true
        asynchronous: true
        sourceSize: Qt.size(width * 2, height * 2)
    }
    Image {
        anchors.fill: parent
        anchors.margins: root.fallbackMargin
        visible: logo.status !== Image.Ready
        source: "qrc:/assets/logo/velmora-logo.png"
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    RoundedCorners {
        visible: logo.visible
        radius: root.width / 2
        color: root.behind
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: ThemeController.colors.border
    }
}

import QtQuick
import Velmora

// The "Diskon" strip across the top left corner of a cover: 100 wide in the primary colour,
// turned by -0.8 rad about its centre, its left edge 50 left of the cover's; the cover clips it.
Item {
    id: ribbon
    property string text: "      Diskon"
    property int fontSize: 12
    property real verticalPadding: 4
    property real horizontalPadding: 4

    x: -50
    y: 0
    width: 100 + 24
    height: strip.height + 24

    Rectangle {
        id: strip
        x: 12
        y: 12
        width: 100
        height: label.implicitHeight + 2 * ribbon.verticalPadding
        color: ThemeController.colors.primary
        rotation: -0.8 * 180 / Math.PI
        Text {
            id: label
            anchors.centerIn: parent
            text: ribbon.text
            font.pixelSize: ribbon.fontSize
            font.bold: true
            color: ThemeController.calculateLuminance(ThemeController.colors.primary)
        }
    }
}

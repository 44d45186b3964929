import QtQuick
import QtQuick.Controls
import Velmora

// A rounded label of a stored book: its reading status (coloured by the status) or its type.
Rectangle {
    id: label

    property string text
    // Empty: coloured by the reading status.
    property color fill: text === "Belum Dibaca" ? ThemeController.colors.danger
                         : text === "Belum Selesai" ? ThemeController.colors.warning
                         : ThemeController.colors.success

    implicitWidth: caption.implicitWidth + 16
    implicitHeight: caption.implicitHeight + 6
    radius: height / 2
    color: fill
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Label {
        id: caption
        anchors.centerIn: parent
        text: label.text
        font.pixelSize: 11
        color: label.textColour(label.fill)
    }

    // Black or white, whichever stands out more from the fill: white text on the dark theme's
    // amber is 2.4:1, black 8.6:1.
    function textColour(c) {
        function channel(v) { return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        const l = 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        return (l + 0.05) / 0.05 > 1.05 / (l + 0.05) ? "black" : "white"
    }
}

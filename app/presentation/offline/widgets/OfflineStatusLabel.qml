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
        color: ThemeController.calculateLuminance(label.fill)
    }
}

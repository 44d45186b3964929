import QtQuick
import QtQuick.Layouts
import Velmora

// The chosen library on the sign-in page: its logo in a circle above its name.
ColumnLayout {
    id: root

    property string nama
    property string logoUrl

    spacing: 12

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 96
        Layout.preferredHeight: 96
        radius: 48
        color: "white"
        border.color: ThemeController.colors.border
        border.width: 1
        clip: true
        Image {
            id: logo
            anchors.fill: parent
            anchors.margins: 1
            visible: status === Image.Ready
            source: root.logoUrl
            fillMode: Image.PreserveAspectCrop
        }
        Image {
            anchors.fill: parent
            anchors.margins: 16
            visible: logo.status !== Image.Ready
            source: "qrc:/assets/logo/velmora-logo.png"
            fillMode: Image.PreserveAspectFit
        }
    }
    Text {
        objectName: "namaPerpustakaan"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: root.nama
        font.pixelSize: 18
        font.bold: true
        color: ThemeController.colors.textPrimary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}

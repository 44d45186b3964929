import QtQuick
import QtQuick.Controls
import Velmora

// The cover area of a stored book: always "Sampul Kosong" (the stored cover is not shown), with
// the band of the time left when the book expires today.
Rectangle {
    id: cover

    property bool expiresToday: false
    property string timeLeft

    implicitWidth: 75
    implicitHeight: 100
    radius: 6
    color: ThemeController.colors.surfaceAlt
    clip: true

    Label {
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Sampul Kosong"
        font.pixelSize: 10
        color: ThemeController.colors.textMuted
    }

    Rectangle {
        objectName: "expiryBand"
        visible: cover.expiresToday
        anchors.bottom: parent.bottom
        width: 75
        height: 20
        color: ThemeController.colors.surface
        Accessible.role: Accessible.StaticText
        Accessible.name: "Sisa waktu " + cover.timeLeft

        Row {
            anchors.centerIn: parent
            spacing: 3
            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "assets/icons/alarm.svg"
                color: ThemeController.colors.danger
                size: 12
            }
            Label {
                objectName: "timeLeft"
                anchors.verticalCenter: parent.verticalCenter
                text: cover.timeLeft
                font.pixelSize: 10
                color: ThemeController.colors.danger
            }
        }
    }
}

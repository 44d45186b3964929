import QtQuick
import QtQuick.Layouts
import Velmora

// One university of the search list: its logo in a circle, its name and code, a chevron.
Item {
    id: row

    property string nama
    property string kode
    property string logoUrl
    property bool showDivider: true
    signal tapped()

    implicitHeight: layout.implicitHeight + 24 + (showDivider ? 1 : 0)

    RowLayout {
        id: layout
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 12 }
        spacing: 16

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 22
            color: "white"
            border.color: ThemeController.colors.border
            border.width: 1
            clip: true
            Image {
                id: logo
                anchors.fill: parent
                anchors.margins: 1
                visible: status === Image.Ready
                source: row.logoUrl
                fillMode: Image.PreserveAspectCrop
            }
            // The product logo stands in while there is no logo or it cannot be loaded.
            Image {
                anchors.fill: parent
                anchors.margins: 8
                visible: logo.status !== Image.Ready
                source: "qrc:/assets/logo/velmora-logo.png"
                fillMode: Image.PreserveAspectFit
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.nama
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: ThemeController.colors.textPrimary
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: "Kode: " + row.kode
                font.pixelSize: 12
                color: ThemeController.colors.textSecondary
            }
        }
        Text {
            text: "\u203A"
            font.pixelSize: 22
            color: ThemeController.colors.textMuted
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        visible: row.showDivider
        color: ThemeController.colors.border
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tapped()
    }
}

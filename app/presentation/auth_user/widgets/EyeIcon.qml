import QtQuick
import Velmora

// The show/hide toggle of a password field: an eye, crossed out while the text is hidden.
Clickable {
    id: eye

    property bool hidden: true
    property color color: ThemeController.colors.textMuted
    signal tapped()

    implicitWidth: 50
    implicitHeight: 40
    // Reachable by Tab; a click leaves the focus in the password field.
    focusPolicy: Qt.TabFocus
    showsFocusRing: false
    Accessible.name: hidden ? "Tampilkan password" : "Sembunyikan password"

    onClicked: eye.tapped()

    contentItem: Item {
        TintedIcon {
            anchors.centerIn: parent
            icon: eye.hidden ? "assets/icons/eye-off.svg" : "assets/icons/eye.svg"
            color: eye.color
            size: 22
        }
    }
    background: Rectangle {
        anchors.centerIn: parent
        width: 34
        height: 34
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: ThemeController.colors.primary
        visible: eye.visualFocus
    }
}

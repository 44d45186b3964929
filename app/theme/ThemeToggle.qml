import QtQuick
import QtQuick.Templates as T
import Velmora

// The light/dark switch: the knob sits right with a moon when dark, left with a sun when light.
T.AbstractButton {
    id: toggle

    readonly property bool dark: ThemeController.isDark

    implicitWidth: 52
    implicitHeight: 28
    focusPolicy: Qt.StrongFocus
    checkable: false
    checked: dark
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: dark
    Accessible.name: "Tema gelap"

    onClicked: ThemeController.toggle()
    Keys.onReturnPressed: toggle.clicked()
    Keys.onEnterPressed: toggle.clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        radius: height / 2
        color: toggle.dark ? ThemeController.palette.primaryStrong : ThemeController.palette.surfaceAlt

        Behavior on color {
            ColorAnimation { duration: 200 }
        }

        Rectangle {
            // Keyboard focus ring.
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: ThemeController.palette.primary
            visible: toggle.visualFocus
        }
    }

    contentItem: Item {
        Item {
            objectName: "knob"
            width: 22
            height: 22
            y: (toggle.height - height) / 2
            x: toggle.dark ? toggle.width - width - 3 : 3

            Behavior on x {
                NumberAnimation { duration: 200 }
            }

            // Soft shadow below the knob.
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 1
                anchors.bottomMargin: -1
                radius: width / 2
                color: "#33000000"
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: ThemeController.palette.onPrimary

                TintedIcon {
                    anchors.centerIn: parent
                    size: 14
                    icon: toggle.dark ? "assets/icons/moon.svg" : "assets/icons/sun.svg"
                    color: toggle.dark ? ThemeController.palette.primaryStrong
                                       : ThemeController.palette.textSecondary
                }
            }
        }
    }
}

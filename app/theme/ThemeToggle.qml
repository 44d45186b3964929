import QtQuick
import Velmora

// The light/dark switch: the knob sits right with a moon when dark, left with a sun when light.
Clickable {
    id: toggle

    readonly property bool dark: ThemeController.isDark

    implicitWidth: 52
    implicitHeight: 28
    // Checkable, so that a screen reader calls it a check box.
    checkable: true
    checked: dark
    focusRadius: height / 2
    Accessible.checkable: true
    Accessible.checked: dark
    // As the account tab labels it.
    Accessible.name: "Mode Gelap"

    onClicked: ThemeController.toggle()

    background: Rectangle {
        radius: height / 2
        color: toggle.dark ? ThemeController.palette.primaryStrong : ThemeController.palette.surfaceAlt

        Behavior on color {
            ColorAnimation { duration: 200 }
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

import QtQuick
import Velmora

// The light/dark switch: the knob sits right with a moon when dark, left with a sun when light.
Item {
    id: toggle

    readonly property bool dark: ThemeController.isDark

    implicitWidth: 52
    implicitHeight: 28

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: toggle.dark ? ThemeController.palette.primaryStrong : ThemeController.palette.surfaceAlt

        Behavior on color {
            ColorAnimation { duration: 200 }
        }

        Item {
            id: knob
            width: 22
            height: 22
            y: 3
            x: toggle.dark ? track.width - width - 3 : 3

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

                Text {
                    anchors.centerIn: parent
                    text: toggle.dark ? "\u263E" : "\u2600"
                    font.pixelSize: 14
                    color: toggle.dark ? ThemeController.palette.primaryStrong
                                       : ThemeController.palette.textSecondary
                }
            }
        }
    }

    TapHandler {
        onTapped: ThemeController.toggle()
    }
}

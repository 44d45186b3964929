import QtQuick
import QtQuick.Templates as T
import Velmora

// The bottom tab bar of the compact shell: an icon above its label per tab; the selected one in
// the primary colour, grown a little.
Rectangle {
    id: bar
    property TabController tabs
    property var destinations: []

    implicitHeight: 56
    color: ThemeController.colors.surface

    Rectangle {
        width: parent.width
        height: 1
        color: ThemeController.colors.border
    }

    Row {
        anchors.fill: parent
        Repeater {
            model: bar.destinations.length
            T.TabButton {
                id: button
                required property int index
                readonly property bool selected: bar.tabs !== null && bar.tabs.index === index
                readonly property color tint: selected ? ThemeController.colors.primary
                                                       : ThemeController.colors.textMuted
                objectName: "tabButton-" + index
                width: bar.width / bar.destinations.length
                height: bar.height
                text: bar.destinations[index].label
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.name: text
                Accessible.selected: selected
                // A tab, not a button, to a screen reader: the template gives the role.
                ClickSupport { showsFocusRing: false }
                onClicked: bar.tabs.jumpTo(index)

                background: Rectangle {
                    color: ThemeController.colors.primary
                    opacity: button.visualFocus ? 0.12 : (button.hovered ? 0.05 : 0)
                }
                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        scale: button.selected ? 1.18 : 0.95
                        Behavior on scale {
                            NumberAnimation {
                                duration: 400
                                easing.type: Easing.BezierSpline
                                easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1]
                            }
                        }
                        TintedIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            icon: bar.destinations[button.index].icon
                            color: button.tint
                            size: 26
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: button.text
                            font.pixelSize: 11
                            color: button.tint
                        }
                    }
                }
            }
        }
    }
}

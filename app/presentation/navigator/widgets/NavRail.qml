import QtQuick
import QtQuick.Templates as T
import Velmora

// The navigation rail of the wide shell. Extended: the product logo on top and each label beside
// its icon; collapsed: a small gap on top and each label under its icon.
Rectangle {
    id: rail
    property TabController tabs
    property var destinations: []
    property bool extended: false

    implicitWidth: extended ? 220 : 80
    width: implicitWidth
    color: ThemeController.colors.surface

    Column {
        width: parent.width
        spacing: Dimens.spacingXs

        Item {
            width: parent.width
            height: rail.extended ? 36 + 32 : 16
            Image {
                objectName: "railLogo"
                visible: rail.extended
                anchors.centerIn: parent
                height: 36
                fillMode: Image.PreserveAspectFit
                source: ThemeController.isDark ? "qrc:/assets/logo/velmora-logo-putih.png"
                                               : "qrc:/assets/logo/velmora-logo.png"
                Accessible.role: Accessible.Graphic
                Accessible.name: "Velmora"
            }
        }

        Repeater {
            model: rail.destinations.length
            T.TabButton {
                id: button
                required property int index
                readonly property bool selected: rail.tabs !== null && rail.tabs.index === index
                readonly property color tint: selected ? ThemeController.colors.primary
                                                       : ThemeController.colors.textMuted
                objectName: "railButton-" + index
                x: 12
                width: rail.width - 24
                height: rail.extended ? 56 : 64
                text: rail.destinations[index].label
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.name: text
                Accessible.selected: selected
                // A tab, not a button, to a screen reader: the template gives the role.
                // The focus ring marks the focused destination, the selected one too.
                ClickSupport { focusRadius: rail.extended ? button.height / 2 : 12 }
                onClicked: rail.tabs.jumpTo(index)

                background: Item {
                    Rectangle {
                        // The selection indicator: the primary colour at 14 %.
                        anchors.fill: rail.extended ? parent : undefined
                        anchors.horizontalCenter: rail.extended ? undefined : parent.horizontalCenter
                        y: rail.extended ? 0 : 4
                        width: rail.extended ? parent.width : 56
                        height: rail.extended ? parent.height : 32
                        radius: height / 2
                        color: ThemeController.colors.primary
                        opacity: button.selected ? 0.14 : (button.hovered ? 0.05 : 0)
                    }
                }
                contentItem: Item {
                    Row {
                        visible: rail.extended
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16
                        spacing: Dimens.spacingM
                        TintedIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: rail.destinations[button.index].icon
                            color: button.tint
                            size: 24
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: button.text
                            font.pixelSize: Dimens.fontBody
                            font.weight: button.selected ? Font.DemiBold : Font.Normal
                            color: button.tint
                        }
                    }
                    Column {
                        visible: !rail.extended
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        spacing: 6
                        TintedIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            icon: rail.destinations[button.index].icon
                            color: button.tint
                            size: 24
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: button.text
                            font.pixelSize: Dimens.fontCaption
                            font.weight: button.selected ? Font.DemiBold : Font.Normal
                            color: button.tint
                        }
                    }
                }
            }
        }
    }
}

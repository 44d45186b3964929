import QtQuick
import Velmora

// One chip of the catalogue filter bar: a pill with an icon and a label.
Rectangle {
    id: chip
    property string icon
    property string label
    property bool active: false
    signal tapped

    readonly property color tone: active ? ThemeController.colors.primary
                                         : ThemeController.colors.textSecondary

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    radius: height / 2
    color: active ? Qt.rgba(tone.r, tone.g, tone.b, 0.12) : "transparent"
    border.width: 1
    border.color: active ? ThemeController.colors.primary : ThemeController.colors.border

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: chip.icon
            color: chip.tone
            size: 16
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.label
            color: chip.tone
            font.pixelSize: 12
        }
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: label
    Keys.onReturnPressed: chip.tapped()
    Keys.onEnterPressed: chip.tapped()
    Keys.onSpacePressed: chip.tapped()
    FocusRing { radiusOf: chip.radius }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: chip.tapped() }
}

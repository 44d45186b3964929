import QtQuick
import QtQuick.Controls
import Velmora

// The date-range pill of a history list: "Tanggal" or the picked days; filled while a start day
// is set, with a close icon that runs `cleared`. A tap elsewhere opens our range picker.
Rectangle {
    id: pill

    required property RiwayatTab tab
    signal cleared

    readonly property bool filled: tab.hasStart
    readonly property color ink: filled ? ThemeController.colors.onPrimary : ThemeController.colors.textSecondary

    implicitWidth: row.implicitWidth + 2 * Dimens.spacingM
    implicitHeight: 36
    radius: height / 2
    color: filled ? ThemeController.colors.primary : "transparent"
    border.width: filled ? 0 : 1
    border.color: ThemeController.colors.border
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Filter tanggal: " + tab.rangeLabel
    Accessible.onPressAction: picker.open()
    Keys.onReturnPressed: picker.open()
    Keys.onSpacePressed: picker.open()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: ThemeController.colors.primary
        visible: pill.activeFocus
    }

    TapHandler { onTapped: picker.open() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Dimens.spacingS
        TintedIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: "assets/icons/calendar-range.svg"
            color: pill.ink
            size: 18
        }
        Text {
            objectName: "rangeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.tab.rangeLabel
            color: pill.ink
            font.pixelSize: Dimens.fontBody
        }
        AbstractButton {
            objectName: "rangeClear"
            visible: pill.filled
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            Accessible.role: Accessible.Button
            Accessible.name: "Hapus filter"
            onClicked: pill.cleared()
            contentItem: TintedIcon {
                icon: "assets/icons/close.svg"
                color: pill.ink
                size: 18
            }
            background: null
        }
    }

    DateRangePicker {
        id: picker
        startIso: pill.tab.startIso
        endIso: pill.tab.endIso
        onPicked: (s, e) => pill.tab.pilihRentang(s, e)
    }
}

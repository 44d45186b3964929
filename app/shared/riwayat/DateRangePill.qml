import QtQuick
import QtQuick.Controls
import Velmora

// The date-range pill of a history list: "Tanggal" or the picked days; filled while a start day
// is set, with a close icon that runs `cleared`. A tap elsewhere opens our range picker.
Clickable {
    id: pill

    required property RiwayatTab tab
    signal cleared

    readonly property bool filled: tab.hasStart
    readonly property color ink: filled ? ThemeController.colors.onPrimary : ThemeController.colors.textSecondary

    implicitWidth: row.implicitWidth + 2 * Dimens.spacingM
    implicitHeight: 36
    focusRadius: height / 2
    Accessible.name: "Filter tanggal: " + tab.rangeLabel
    onClicked: picker.open()

    background: Rectangle {
        radius: height / 2
        color: pill.filled ? ThemeController.colors.primary : "transparent"
        border.width: pill.filled ? 0 : 1
        border.color: ThemeController.colors.border
    }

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
        Clickable {
            objectName: "rangeClear"
            visible: pill.filled
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            focusRadius: width / 2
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

    // The range picked, spoken as the picker closes: the pill's new name alone is not.
    SpokenNotice {
        id: chosen
        objectName: "rangeSpoken"
    }

    DateRangePicker {
        id: picker
        startIso: pill.tab.startIso
        endIso: pill.tab.endIso
        onPicked: (s, e) => {
            pill.tab.pilihRentang(s, e)
            chosen.say("Tanggal dipilih: " + pill.tab.rangeLabel)
        }
    }
}

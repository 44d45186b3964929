import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Our date-range dialog: one month at a time; the first tap picks the start day, the second the
// end day (a tap before the start begins again). Days before 1 January 2020 or after today
// cannot be picked. "Simpan" hands the range on as ISO days; "Batal" changes nothing.
ModalPopup {
    id: picker
    title: "Pilih rentang tanggal"

    property string startIso
    property string endIso
    signal picked(string startIso, string endIso)

    readonly property date firstDay: new Date(2020, 0, 1)
    property date lastDay: new Date()
    property int shownYear: new Date().getFullYear()
    property int shownMonth: new Date().getMonth()
    // Picked days as yyyymmdd numbers (0 = none), simple to compare.
    property int startKey: 0
    property int endKey: 0

    function keyOf(y, m, d) { return y * 10000 + (m + 1) * 100 + d }
    function keyOfDate(dt) { return keyOf(dt.getFullYear(), dt.getMonth(), dt.getDate()) }
    function keyOfIso(iso) {
        const parts = iso.split("-")
        return parts.length === 3 ? keyOf(+parts[0], +parts[1] - 1, +parts[2]) : 0
    }
    function isoOf(key) {
        const y = Math.floor(key / 10000), m = Math.floor(key / 100) % 100, d = key % 100
        return y + "-" + (m < 10 ? "0" : "") + m + "-" + (d < 10 ? "0" : "") + d
    }
    function selectable(key) { return key >= keyOfDate(firstDay) && key <= keyOfDate(lastDay) }
    function tapDay(key) {
        if (!selectable(key))
            return
        if (startKey === 0 || endKey !== 0 || key < startKey) {
            startKey = key
            endKey = 0
        } else {
            endKey = key
        }
    }
    function monthTitle() {
        const text = Utils.formatTanggal(new Date(shownYear, shownMonth, 1))
        return text.substring(text.indexOf(" ") + 1)
    }
    function moveMonth(step) {
        let m = shownMonth + step, y = shownYear
        if (m < 0) { m = 11; y -= 1 }
        if (m > 11) { m = 0; y += 1 }
        if (keyOf(y, m, 31) < keyOfDate(firstDay) || keyOf(y, m, 1) > keyOfDate(lastDay))
            return
        shownMonth = m
        shownYear = y
    }

    onAboutToShow: {
        lastDay = new Date()
        startKey = startIso.length > 0 ? keyOfIso(startIso) : 0
        endKey = endIso.length > 0 ? keyOfIso(endIso) : 0
        const shown = startKey > 0 ? startKey : keyOfDate(lastDay)
        shownYear = Math.floor(shown / 10000)
        shownMonth = Math.floor(shown / 100) % 100 - 1
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(360, parent ? parent.width - 32 : 360)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? Math.max(16, (parent.height - height) / 2) : 0
    padding: Dimens.spacingL
    background: Rectangle { radius: Dimens.radiusL; color: ThemeController.colors.surface }

    contentItem: ColumnLayout {
        spacing: Dimens.spacingS

        Label {
            text: "Pilih rentang tanggal"
            font.pixelSize: Dimens.fontSubtitle
            font.weight: Font.DemiBold
            color: ThemeController.colors.textPrimary
        }
        Label {
            objectName: "rangeSummary"
            text: picker.startKey === 0 ? "Ketuk tanggal awal"
                  : picker.isoOf(picker.startKey).split("-").reverse().join("/") + " – "
                    + (picker.endKey === 0 ? "…" : picker.isoOf(picker.endKey).split("-").reverse().join("/"))
            color: ThemeController.colors.textSecondary
            font.pixelSize: Dimens.fontBody
        }
        RowLayout {
            Layout.fillWidth: true
            AppBarAction {
                objectName: "previousMonth"
                iconPath: "assets/icons/chevron-left.svg"
                tooltip: "Bulan sebelumnya"
                onClicked: picker.moveMonth(-1)
            }
            Label {
                objectName: "monthTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: picker.monthTitle()
                font.weight: Font.DemiBold
                color: ThemeController.colors.textPrimary
            }
            AppBarAction {
                objectName: "nextMonth"
                iconPath: "assets/icons/chevron-right.svg"
                tooltip: "Bulan berikutnya"
                onClicked: picker.moveMonth(1)
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            locale: grid.locale
            delegate: Label {
                required property string shortName
                text: shortName
                horizontalAlignment: Text.AlignHCenter
                color: ThemeController.colors.textMuted
                font.pixelSize: Dimens.fontCaption
            }
        }
        MonthGrid {
            id: grid
            Layout.fillWidth: true
            // The grid sizes its cells from its own height: six rows of tappable days.
            Layout.preferredHeight: 6 * 36 + 5 * spacing + topPadding + bottomPadding
            month: picker.shownMonth
            year: picker.shownYear
            locale: Qt.locale("id_ID")
            // A screen reader hears which month the days belong to.
            Accessible.name: picker.monthTitle()
            delegate: Clickable {
                id: cell
                required property int day
                required property int month
                required property int year
                readonly property int key: picker.keyOf(year, month, day)
                readonly property bool inMonth: month === grid.month
                readonly property bool usable: inMonth && picker.selectable(key)
                readonly property bool edge: key === picker.startKey || key === picker.endKey
                readonly property bool between: picker.endKey !== 0 && key > picker.startKey
                                                && key < picker.endKey
                objectName: inMonth ? "day-" + picker.isoOf(key) : ""
                implicitHeight: 36
                visible: inMonth
                enabled: usable
                showsFocusRing: false
                Accessible.name: Utils.formatTanggal(new Date(year, month, day))
                // The start, the end and the days between are the chosen ones.
                Accessible.selectable: true
                Accessible.selected: edge || between
                onClicked: picker.tapDay(key)

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 2
                    anchors.bottomMargin: 2
                    visible: cell.between
                    color: ThemeController.translucent(ThemeController.colors.primary, 0.15)
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    radius: 16
                    color: cell.edge ? ThemeController.colors.primary : "transparent"
                    border.width: cell.visualFocus ? 2 : 0
                    border.color: ThemeController.colors.primary
                }
                Text {
                    anchors.centerIn: parent
                    text: cell.day
                    font.pixelSize: Dimens.fontBody
                    color: cell.edge ? ThemeController.colors.onPrimary
                           : (cell.usable ? ThemeController.colors.textPrimary : ThemeController.colors.textMuted)
                    opacity: cell.usable ? 1 : 0.5
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Dimens.spacingS
            AppButton {
                objectName: "rangeCancel"
                Layout.fillWidth: true
                type: ButtonType.Text
                text: "Batal"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: picker.close()
            }
            AppButton {
                objectName: "rangeSave"
                Layout.fillWidth: true
                text: "Simpan"
                buttonState: picker.startKey !== 0 && picker.endKey !== 0 ? ButtonState.Enable
                                                                        : ButtonState.Disable
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: {
                    picker.picked(picker.isoOf(picker.startKey), picker.isoOf(picker.endKey))
                    picker.close()
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtCharts
import Velmora

// The category donut (150 x 150, ring from radius 38 to 72 with 2 between slices) and its legend.
RowLayout {
    id: root
    required property var model

    spacing: Dimens.spacingL

    function rebuild() {
        series.clear()
        let total = 0
        for (let i = 0; i < root.model.count; ++i) {
            const row = root.model.get(i)
            total += row.jumlah
            const slice = series.append(row.kategori, row.jumlah)
            slice.color = row.warna
            slice.borderColor = ThemeController.colors.surface
            slice.borderWidth = 2
            slice.labelVisible = false
        }
        // Nothing read yet in any category: an even ring in the border colour.
        if (total <= 0) {
            const ring = series.append("", 1)
            ring.color = ThemeController.colors.border
            ring.borderWidth = 0
            ring.labelVisible = false
        }
    }

    Connections {
        target: root.model
        function onModelReset() { root.rebuild() }
        function onCountChanged() { root.rebuild() }
    }
    Component.onCompleted: rebuild()

    ChartView {
        objectName: "kategoriChart"
        Layout.preferredWidth: 150
        Layout.preferredHeight: 150
        legend.visible: false
        antialiasing: true
        backgroundColor: "transparent"
        backgroundRoundness: 0
        margins { left: 0; right: 0; top: 0; bottom: 0 }
        plotAreaColor: "transparent"
        animationOptions: ChartView.SeriesAnimations
        animationDuration: 150
        animationEasingCurve.type: Easing.Linear
        Accessible.role: Accessible.Chart
        Accessible.name: "Kategori paling banyak dibaca"
        PieSeries {
            id: series
            size: 1.0
            holeSize: 38 / 75
        }
    }

    Column {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: Dimens.spacingS
        Repeater {
            model: root.model
            RowLayout {
                id: entry
                required property var model
                width: parent.width
                spacing: Dimens.spacingS
                Rectangle {
                    width: 10
                    height: 10
                    radius: 5
                    color: entry.model.warna
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: entry.model.kategori
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Dimens.fontBody
                    color: ThemeController.colors.textPrimary
                }
                Text {
                    textFormat: Text.PlainText
                    text: entry.model.jumlah
                    font.pixelSize: Dimens.fontBody
                    font.weight: Font.DemiBold
                    color: ThemeController.colors.textPrimary
                }
            }
        }
    }
}

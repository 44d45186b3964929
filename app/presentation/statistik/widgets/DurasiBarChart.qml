import QtQuick
import Velmora

// Reading minutes per day, 180 high: 16-wide bars with rounded tops, the y axis from 0 to
// `batasAtas` with grid lines and labels every third, the day under each bar. The first longest
// day is drawn in full colour, the others at 60 %.
Item {
    id: chart
    required property var model
    property real batasAtas: 30
    property var labelSumbu: []

    readonly property real axisWidth: 40
    readonly property real bottomHeight: 22
    readonly property real plotHeight: height - bottomHeight
    readonly property real slot: model.count > 0 ? (width - axisWidth) / model.count : 0

    implicitHeight: 180
    Accessible.role: Accessible.Chart
    Accessible.name: "Waktu baca per hari"

    Repeater {
        model: 4
        Item {
            required property int index
            readonly property real lineY: chart.plotHeight - chart.plotHeight * index / 3
            Rectangle {
                x: chart.axisWidth
                y: parent.lineY
                width: chart.width - chart.axisWidth
                height: 1
                color: ThemeController.colors.border
            }
            Text {
                width: chart.axisWidth - 6
                y: parent.lineY - height / 2
                horizontalAlignment: Text.AlignRight
                text: chart.labelSumbu.length > index ? chart.labelSumbu[index] : ""
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
        }
    }

    Repeater {
        model: chart.model
        Item {
            id: day
            required property int index
            required property var model
            x: chart.axisWidth + index * chart.slot
            width: chart.slot
            height: chart.height

            Item {
                // The rod: rounded on top only, its lower corners squared by a plain strip.
                objectName: "bar"
                property bool highlighted: day.model.sorot
                anchors.horizontalCenter: parent.horizontalCenter
                width: 16
                height: chart.batasAtas > 0 ? Math.min(1, day.model.menit / chart.batasAtas) * chart.plotHeight : 0
                y: chart.plotHeight - height
                opacity: day.model.sorot ? 1 : 153 / 255
                Behavior on height { NumberAnimation { duration: 150; easing.type: Easing.Linear } }
                Rectangle {
                    anchors.fill: parent
                    radius: Math.min(4, parent.height / 2)
                    color: ThemeController.colors.primary
                }
                Rectangle {
                    width: parent.width
                    height: Math.max(0, parent.height - 4)
                    anchors.bottom: parent.bottom
                    color: ThemeController.colors.primary
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: chart.plotHeight + 4
                text: day.model.label
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/statistik": the reading summary, the categories read most and the reading time per day.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property StatistikController controller: Registry.find("StatistikController")

    title: "Statistik"
    Accessible.name: title
    background: Rectangle { color: ThemeController.colors.background }
    header: AppHeader {}

    component SectionTitle: Text {
        Layout.topMargin: Dimens.spacingXl
        font.pixelSize: Dimens.fontSubtitle
        font.weight: Font.DemiBold
        color: ThemeController.colors.textPrimary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    component EmptyChart: Item {
        property alias text: label.text
        Layout.fillWidth: true
        Layout.preferredHeight: 120
        Text {
            id: label
            anchors.centerIn: parent
            color: ThemeController.colors.textMuted
            font.pixelSize: Dimens.fontBody
        }
    }
    component StatCard: Rectangle {
        property string icon
        property string value
        property string label
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: cardColumn.implicitHeight + 2 * Dimens.spacingL
        radius: Dimens.radiusM
        color: ThemeController.colors.surface
        border.width: 1
        border.color: ThemeController.colors.border
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ": " + value
        Column {
            id: cardColumn
            x: Dimens.spacingL
            y: Dimens.spacingL
            spacing: Dimens.spacingXs
            TintedIcon { icon: parent.parent.icon; color: ThemeController.colors.primary; size: 28 }
            Text {
                text: parent.parent.value
                font.pixelSize: Dimens.fontHeadline
                font.weight: Font.Bold
                color: ThemeController.colors.textPrimary
            }
            Text {
                text: parent.parent.label
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
        }
    }

    Spinner {
        objectName: "statistikLoading"
        anchors.centerIn: parent
        width: 36
        height: 36
        visible: page.controller.isLoading
        running: visible
        color: ThemeController.colors.primary
    }

    Flickable {
        id: flick
        objectName: "statistikList"
        anchors.fill: parent
        visible: !page.controller.isLoading
        contentWidth: width
        contentHeight: frame.height + Dimens.spacingXl
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -64) page.controller.reload()

        ContentFrame {
            id: frame
            width: flick.width
            height: column.implicitHeight
            maxWidth: 900

            ColumnLayout {
                id: column
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                x: ResponsiveHelper.horizontalPadding
                spacing: Dimens.spacingM

                Text {
                    Layout.topMargin: Dimens.spacingL
                    text: "Statistik"
                    font.pixelSize: Dimens.fontHeadline
                    font.weight: Font.Bold
                    color: ThemeController.colors.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                SectionTitle { text: "Bulanan" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Dimens.spacingM
                    StatCard {
                        objectName: "bukuDibaca"
                        icon: "assets/icons/menu-book.svg"
                        value: page.controller.totalBukuDibaca
                        label: "Buku Dibaca"
                    }
                    StatCard {
                        objectName: "totalWaktuBaca"
                        icon: "assets/icons/schedule.svg"
                        value: page.controller.totalWaktuBaca
                        label: "Total Waktu Baca"
                    }
                }

                SectionTitle { text: "Paling Banyak Dibaca" }
                EmptyChart {
                    visible: page.controller.kategori.count === 0
                    text: "Belum ada riwayat baca"
                }
                KategoriDonut {
                    Layout.fillWidth: true
                    visible: page.controller.kategori.count > 0
                    model: page.controller.kategori
                }

                SectionTitle { text: "Waktu untuk Baca" }
                EmptyChart {
                    visible: page.controller.durasi.count === 0
                    text: "Belum ada data durasi"
                }
                DurasiBarChart {
                    objectName: "durasiChart"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 180
                    visible: page.controller.durasi.count > 0
                    model: page.controller.durasi
                    batasAtas: page.controller.batasAtas
                    labelSumbu: page.controller.labelSumbu
                }
            }
        }
    }
}

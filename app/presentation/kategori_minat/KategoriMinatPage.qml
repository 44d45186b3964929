import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/kategori-minat": a grid of the library's categories; chosen ones are full colour.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property KategoriMinatController controller: Registry.find("KategoriMinatController")

    background: Rectangle { color: ThemeController.colors.background }
    title: "Kategori Minat"
    Accessible.name: title
    header: AppBar { title: page.title }

    ContentFrame {
        id: frame
        anchors.fill: parent
        maxWidth: 900

        EmptyList {
            visible: page.controller.semuaKategori.count === 0
            y: Dimens.spacingXl
            message: "Kategori belum tersedia"
        }

        ColumnLayout {
            visible: page.controller.semuaKategori.count > 0
            x: ResponsiveHelper.horizontalPadding
            width: parent.width - 2 * ResponsiveHelper.horizontalPadding
            height: parent.height
            spacing: Dimens.spacingM

            Text {
                Layout.fillWidth: true
                Layout.topMargin: Dimens.spacingL
                text: "Pilih kategori yang kamu sukai. Rekomendasi \"Jelajahi Kategori Kamu\" akan menyesuaikan pilihan ini."
                font.pixelSize: Dimens.fontBodySmall
                color: ThemeController.colors.textSecondary
                wrapMode: Text.Wrap
            }
            GridView {
                id: grid
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                cellWidth: width / 2
                cellHeight: cellWidth / 2
                model: page.controller.semuaKategori
                keyNavigationEnabled: true
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: "Daftar kategori"
                ScrollBar.vertical: ScrollBar {}
                delegate: Item {
                    id: cell
                    required property int index
                    required property var model
                    readonly property string kategoriId: model.id ?? ""
                    readonly property string label: (model.nama ?? "").length > 0 ? model.nama : "-"
                    readonly property bool chosen: page.controller.dipilih.indexOf(kategoriId) >= 0
                    width: grid.cellWidth
                    height: grid.cellHeight

                    Clickable {
                        id: petak
                        objectName: "petak_" + cell.kategoriId
                        anchors.fill: parent
                        anchors.rightMargin: cell.index % 2 === 0 ? 4 : 0
                        anchors.leftMargin: cell.index % 2 === 1 ? 4 : 0
                        anchors.bottomMargin: 8
                        readonly property color base: ThemeController.kategoriWarna(cell.label)
                        // The grid takes the keys for its current tile.
                        focusPolicy: Qt.NoFocus
                        checkable: true
                        checked: cell.chosen
                        Accessible.name: cell.label
                        Accessible.checked: cell.chosen
                        Accessible.checkable: true
                        onClicked: page.controller.toggle(cell.kategoriId)
                        background: Rectangle {
                            color: ThemeController.translucent(petak.base, cell.chosen ? 1 : 0.35)
                            radius: 8
                            border.width: 2
                            border.color: cell.chosen ? ThemeController.colors.onPrimary : "transparent"
                        }

                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: Dimens.spacingM
                            spacing: Dimens.spacingS
                            Text {
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: cell.label
                                color: ThemeController.colors.onPrimary
                                font.pixelSize: Dimens.fontBodySmall
                                font.weight: Font.DemiBold
                                lineHeight: 1.25
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                wrapMode: Text.Wrap
                            }
                            TintedIcon {
                                icon: cell.chosen ? "assets/icons/check-circle.svg" : "assets/icons/circle.svg"
                                color: ThemeController.colors.onPrimary
                                size: 20
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: 10
                            color: "transparent"
                            border.width: 2
                            border.color: ThemeController.colors.primary
                            visible: grid.activeFocus && grid.currentIndex === cell.index
                        }
                    }
                }
                Keys.onReturnPressed: if (currentItem) page.controller.toggle(currentItem.kategoriId)
                Keys.onSpacePressed: if (currentItem) page.controller.toggle(currentItem.kategoriId)
            }
            AppButton {
                objectName: "simpan"
                Layout.fillWidth: true
                Layout.bottomMargin: Dimens.spacingL
                text: "Simpan"
                buttonState: page.controller.simpanState
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: page.controller.simpanSekarang()
            }
        }
    }
}

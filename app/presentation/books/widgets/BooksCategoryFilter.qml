import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The category sheet of the all-books screen: the full width and 60 % of the window's height, a
// tile per category; a tap chooses it and the sheet stays open. "Hapus" clears the choice.
BottomSheet {
    id: sheet
    objectName: "booksCategorySheet"
    property BooksController controller

    readonly property var katalog: controller && controller.katalog ? controller.katalog : []
    readonly property int columns: ResponsiveHelper.getCrossAxisCount(8, 4, 6)

    width: parent ? parent.width : 640
    height: parent ? parent.height * 0.6 : 480
    fullHeight: true

    Text {
        text: "Katalog Buku"
        font.pixelSize: 18
        font.bold: true
        color: ThemeController.colors.textPrimary
        bottomPadding: 12
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Grid {
        id: tiles
        width: sheet.bodyWidth
        columns: sheet.columns
        rowSpacing: 12
        readonly property real tileWidth: width / columns

        Repeater {
            model: sheet.katalog
            Item {
                id: tile
                required property int index
                required property var modelData
                readonly property string nama: modelData.nama ? modelData.nama : "-"
                readonly property bool chosen: sheet.controller.kategoriTerpilihIndex === index
                objectName: "pilihKategori-" + index
                width: tiles.tileWidth
                height: 92
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: nama
                Accessible.checkable: true
                Accessible.checked: chosen
                Keys.onReturnPressed: sheet.controller.changeCategoryAt(index)
                Keys.onEnterPressed: sheet.controller.changeCategoryAt(index)
                Keys.onSpacePressed: sheet.controller.changeCategoryAt(index)
                FocusRing { radiusOf: 8 }
                TapHandler { onTapped: sheet.controller.changeCategoryAt(tile.index) }
                HoverHandler { cursorShape: Qt.PointingHandCursor }

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 8
                    spacing: 6
                    KategoriBadge {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: tile.nama
                        selected: tile.chosen
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.nama
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 12
                        font.bold: tile.chosen
                        color: ThemeController.colors.textPrimary
                    }
                }
            }
        }
    }

    RowLayout {
        width: sheet.bodyWidth
        spacing: 12
        AppButton {
            objectName: "hapusKategori"
            Layout.fillWidth: true
            visible: sheet.controller && sheet.controller.kategoriTerpilihIndex >= 0
            text: "Hapus"
            onClicked: sheet.controller.changeCategoryAt(-1)
        }
        AppButton {
            objectName: "tutupKategori"
            Layout.fillWidth: true
            type: ButtonType.Outlined
            text: "Tutup"
            onClicked: sheet.close()
        }
    }
}

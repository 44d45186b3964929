import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The category sheet of the all-books screen: the full width and 60 % of the window's height, a
// tile per category; a tap chooses it and the sheet stays open. "Hapus" clears the choice.
BottomSheet {
    id: sheet
    title: "Katalog Buku"
    objectName: "booksCategorySheet"
    property BooksController controller

    readonly property int columns: ResponsiveHelper.categoryColumns

    width: parent ? parent.width : 640
    // 60 % of the window, but never so little that a row of tiles and the buttons do not fit, nor
    // more than the window.
    height: parent ? Math.min(parent.height, Math.max(parent.height * 0.6, 300)) : 480
    fullHeight: true

    // The title and the buttons keep their places; only the tiles scroll between them.
    Item {
        width: sheet.bodyWidth
        height: sheet.bodyHeight

        Text {
            id: heading
            width: parent.width
            text: "Katalog Buku"
            font.pixelSize: Dimens.fontTitle
            font.bold: true
            color: ThemeController.colors.textPrimary
            bottomPadding: 12
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Flickable {
            id: tileView
            objectName: "kategoriTiles"
            y: heading.height
            width: parent.width
            height: Math.max(0, buttons.y - 12 - y)
            contentWidth: width
            contentHeight: tiles.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: tileView.contentHeight > tileView.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

            Grid {
                id: tiles
                width: tileView.width
                columns: sheet.columns
                rowSpacing: 12
                readonly property real tileWidth: width / columns

                Repeater {
                    model: sheet.controller ? sheet.controller.katalog : null
                    Clickable {
                        id: tile
                        required property int index
                        required property var nama
                        readonly property string label: nama ? nama : "-"
                        readonly property bool chosen: sheet.controller.kategoriTerpilihIndex === index
                        objectName: "pilihKategori-" + index
                        width: tiles.tileWidth
                        height: 92
                        Accessible.name: label
                        Accessible.checkable: true
                        Accessible.checked: chosen
                        onClicked: sheet.controller.changeCategoryAt(tile.index)
                        // A tile reached by Tab scrolls into the view.
                        onActiveFocusChanged: if (activeFocus) WidgetHelpers.ensureVisible(tile, 0)

                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - 8
                            spacing: 6
                            KategoriBadge {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: tile.label
                                selected: tile.chosen
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                textFormat: Text.PlainText
                                text: tile.label
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.pixelSize: Dimens.fontCaption
                                font.bold: tile.chosen
                                color: ThemeController.colors.textPrimary
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            id: buttons
            width: parent.width
            y: parent.height - height
            spacing: Dimens.spacingM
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
}

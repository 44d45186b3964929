import QtQuick
import QtQuick.Controls
import Velmora

// The explore view of the search tab while nothing is asked: the member's interest categories
// (or an invitation to choose them) and a grid of all categories. Every card opens its category.
Flickable {
    id: root
    property SearchPageController controller
    readonly property var categories: controller ? controller.categories : []
    readonly property var minat: controller ? controller.kategoriMinat : []
    readonly property bool compact: ResponsiveHelper.windowSize === WindowSize.Compact
    readonly property real inset: ResponsiveHelper.horizontalPadding
    readonly property real gridWidth: width - 2 * inset
    readonly property int columns: compact ? 2 : Math.max(1, Math.ceil((gridWidth + 12) / (220 + 12)))

    contentWidth: width
    contentHeight: column.height + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    function hashtag(nama) {
        return "#" + nama.replace(/\s+/g, "")
    }

    Text {
        objectName: "kategoriKosong"
        visible: root.categories.length === 0
        anchors.centerIn: parent
        text: "Kategori belum tersedia"
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textMuted
    }

    Column {
        id: column
        visible: root.categories.length > 0
        x: root.inset
        width: root.gridWidth
        spacing: Dimens.spacingM

        Item {
            width: parent.width
            height: Math.max(judulMinat.implicitHeight, atur.implicitHeight)
            Text {
                id: judulMinat
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - atur.width - 8
                text: "Jelajahi Kategori Kamu"
                font.pixelSize: Dimens.fontSubtitle
                font.bold: true
                color: ThemeController.colors.textPrimary
                elide: Text.ElideRight
            }
            Button {
                id: atur
                objectName: "aturMinat"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: "Atur"
                ClickSupport { showsFocusRing: false }
                font.pixelSize: Dimens.fontCaption
                Accessible.role: Accessible.Button
                Accessible.name: "Atur kategori minat"
                onClicked: Navigator.toNamed("/kategori-minat")
            }
        }

        // The invitation, when there is no interest card.
        Clickable {
            id: ajakan
            objectName: "ajakanMinat"
            visible: root.minat.length === 0
            width: parent.width
            height: ajakanRow.implicitHeight + 24
            focusRadius: 12
            Accessible.name: "Pilih kategori favoritmu untuk rekomendasi yang lebih pas."
            onClicked: Navigator.toNamed("/kategori-minat")
            background: Rectangle {
                radius: 12
                color: ThemeController.colors.surface
                border.color: ajakan.visualFocus ? ThemeController.colors.primary : ThemeController.colors.border
            }
            Row {
                id: ajakanRow
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                spacing: Dimens.spacingM
                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/icons/interests.svg"
                    color: ThemeController.colors.primary
                    size: 24
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 24 - 24 - 24
                    text: "Pilih kategori favoritmu untuk rekomendasi yang lebih pas."
                    font.pixelSize: Dimens.fontBodySmall
                    color: ThemeController.colors.textPrimary
                    wrapMode: Text.Wrap
                }
                TintedIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "assets/icons/chevron-right.svg"
                    color: ThemeController.colors.textMuted
                    size: 20
                }
            }
        }

        ListView {
            objectName: "barisMinat"
            visible: root.minat.length > 0
            width: parent.width
            height: visible ? 152 : 0
            orientation: ListView.Horizontal
            spacing: Dimens.spacingM
            clip: true
            model: root.minat
            activeFocusOnTab: true
            delegate: Clickable {
                id: kartu
                required property categoryTile modelData
                required property int index
                width: 112
                height: 152
                clip: true
                showsFocusRing: false
                readonly property color warna: ThemeController.kategoriWarna(kartu.modelData.nama)
                Accessible.name: kartu.modelData.nama
                onClicked: root.controller.openCategory(kartu.modelData.id)
                background: Rectangle {
                    radius: 12
                    color: kartu.warna
                    border.width: kartu.visualFocus ? 2 : 0
                    border.color: ThemeController.colors.primary
                }
                KategoriSampul {
                    assetId: kartu.modelData.coverId
                    coverWidth: 66
                }
                // The name stands on a band of the card's colour along the bottom edge, over
                // the corner cover, so that the cover never runs under the letters.
                Rectangle {
                    objectName: "pitaMinat"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: hashtag.implicitHeight + 16
                    radius: 12
                    color: kartu.warna
                    // Square at the top: only the card's bottom corners are round.
                    Rectangle {
                        width: parent.width
                        height: parent.height / 2
                        color: parent.color
                    }
                    Text {
                        id: hashtag
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.hashtag(kartu.modelData.nama)
                        font.pixelSize: Dimens.fontBodySmall
                        font.bold: true
                        color: ThemeController.colors.onPrimary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }

        Text {
            text: "Jelajahi Semua"
            font.pixelSize: Dimens.fontSubtitle
            font.bold: true
            color: ThemeController.colors.textPrimary
        }

        Grid {
            id: petak
            objectName: "petakKategori"
            width: parent.width
            columns: root.columns
            spacing: Dimens.spacingM
            readonly property real tileWidth: (width - (columns - 1) * spacing) / columns
            Repeater {
                model: root.categories
                Clickable {
                    id: tile
                    required property categoryTile modelData
                    required property int index
                    objectName: "kategori-" + index
                    width: petak.tileWidth
                    height: width / 2
                    clip: true
                    showsFocusRing: false
                    Accessible.name: tile.modelData.nama
                    onClicked: root.controller.openCategory(tile.modelData.id)
                    background: Rectangle {
                        radius: 12
                        color: ThemeController.kategoriWarna(tile.modelData.nama)
                        border.width: tile.visualFocus ? 2 : 0
                        border.color: ThemeController.colors.primary
                    }
                    KategoriSampul {
                        assetId: tile.modelData.coverId
                        coverWidth: 68
                    }
                    Text {
                        x: 12
                        y: 10
                        width: parent.width - 24 - 68 * 0.84
                        textFormat: Text.PlainText
                        text: tile.modelData.nama
                        font.pixelSize: Dimens.fontBody
                        font.bold: true
                        color: ThemeController.colors.onPrimary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}

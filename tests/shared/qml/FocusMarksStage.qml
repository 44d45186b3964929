import QtQuick
import Velmora

// The kit's controls side by side, to compare each one's look with and without the focus: the
// buttons, a drop-down, two chips (one in use), a card, a row of covers, the navigation rail, and the filter bar
// whose sheets hold the language box and the sort choices.
Rectangle {
    id: stage
    property bool dark: false
    property TabController tabs: null
    readonly property alias bar: bar
    readonly property alias filter: katalog
    color: ThemeController.colors.background
    Component.onCompleted: {
        ThemeController.setDark(dark)
        for (let i = 0; i < 5; ++i)
            covers.append({ coverId: "", title: "Buku " + i })
    }
    ListModel { id: covers }

    Column {
        x: 24
        y: 24
        spacing: 24
        AppButton {
            objectName: "filledButton"
            width: 160
            text: "Simpan"
        }
        AppButton {
            objectName: "outlinedButton"
            width: 160
            type: ButtonType.Outlined
            text: "Batal"
        }
        AppComboBox {
            objectName: "comboBox"
            width: 240
            accessibleName: "Bahasa"
            model: ["Semua bahasa", "Indonesia"]
        }
        Row {
            spacing: 24
            KatalogFilterChip {
                objectName: "chip"
                iconPath: "assets/icons/filter.svg"
                label: "Filter"
            }
            KatalogFilterChip {
                objectName: "chipInUse"
                iconPath: "assets/icons/filter.svg"
                label: "Filter (1)"
                active: true
            }
        }
        BookCard {
            objectName: "card"
            width: 160
            title: "Judul"
            author: "Penulis"
            priceTokens: "15"
            readyCopies: "1"
        }
        BookCoverCarousel {
            width: 440
            title: "Buku Terbaru"
            items: covers
        }
        KatalogFilter { id: katalog }
        KatalogFilterBar {
            id: bar
            filter: katalog
        }
    }

    NavRail {
        x: 560
        height: parent.height
        extended: true
        tabs: stage.tabs
        destinations: [
            { label: "Beranda", icon: "assets/icons/home.svg" },
            { label: "Cari", icon: "assets/icons/search.svg" }
        ]
    }
}

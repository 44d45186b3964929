import QtQuick
import Velmora

Rectangle {
    id: stage
    property bool dark: false
    // The carousel's rows (maps with coverId and title), put into a list model.
    property var carouselItems: []
    property int searchChanges: 0
    property string lastSearch: "-"
    readonly property alias horz: horz
    readonly property alias card: card
    readonly property alias carousel: carousel
    readonly property alias header: header
    readonly property alias search: search
    color: ThemeController.colors.background
    Component.onCompleted: {
        ThemeController.setDark(dark)
        fillCarousel()
    }
    onCarouselItemsChanged: fillCarousel()
    function fillCarousel() {
        carouselModel.clear()
        for (const item of carouselItems)
            carouselModel.append(item)
    }
    ListModel { id: carouselModel }
    // As the app's root view has it: what Tab focuses scrolls into view.
    FocusReveal {}

    Column {
        width: parent.width
        BookCardHorz {
            id: horz
            width: parent.width
            title: "Judul"
            author: "Penulis"
            price: "0"
            readyCopies: "1"
            sideText: "   "
        }
        BookCard {
            id: card
            title: "Judul"
            author: "Penulis"
            priceTokens: "15"
            readyCopies: "-"
        }
        BookCoverCarousel {
            id: carousel
            title: "Sepuluh Buku Teratas"
            ranked: true
            items: carouselModel
        }
        AppHeader { id: header; width: parent.width }
        SearchBox {
            id: search
            width: parent.width
            hint: "Cari di wishlist..."
            onChanged: function (text) {
                stage.searchChanges++
                stage.lastSearch = text
            }
        }
    }
}

import QtQuick
import Velmora

GalleryPage {
    id: page
    readonly property var sampleBook: ({ id: "bukuperpus-1", buku: { judul: "Dasar Pemrograman" } })
    Flow {
        width: parent.width
        spacing: 12
        BookCard {
            book: page.sampleBook
            title: "Dasar Pemrograman Modern dengan Contoh yang Panjang"
            author: "Andi Wijaya"
            priceTokens: "15"
            readyCopies: "2"
            promo: true
        }
        BookCard {
            book: page.sampleBook
            coverId: ""
            title: "Sejarah Nusantara"
            author: "Sari Dewi"
            priceTokens: "0"
            readyCopies: "-"
        }
        BookCardSkeleton {}
    }
    Row {
        spacing: 12
        WishlistButton { book: page.sampleBook }
        WishlistButton { book: page.sampleBook; label: "Tambah Wishlist"; savedLabel: "Di Wishlist" }
    }
    BookCardHorz {
        width: parent.width
        title: "Arsip Lama Kota Pelabuhan"
        author: "Budi Santoso"
        price: "25"
        readyCopies: "1"
        promo: true
        sideText: "2019"
        description: "Sebuah kisah tentang kota pelabuhan tua dan arsip yang disimpan di gudang selama ratusan tahun, ditemukan kembali oleh seorang pustakawan muda."
    }
    BookCardHorz {
        width: parent.width
        title: "Tanpa Sinopsis"
        author: "-"
        price: "0"
        readyCopies: "0"
        sideText: "   "
    }
    BookCoverCarousel {
        title: "Sepuluh Buku Teratas"
        ranked: true
        items: ListModel {
            ListElement { coverId: ""; title: "-" }
            ListElement { coverId: ""; title: "-" }
            ListElement { coverId: ""; title: "-" }
            ListElement { coverId: ""; title: "-" }
        }
    }
    BookCoverCarousel { title: "Buku Terbaru"; items: ListModel {} }
}

import QtQuick
import Velmora

GalleryPage {
    Row {
        spacing: 12
        KategoriBadge { name: "Ilmu Komputer"; selected: true }
        KategoriBadge { name: "sejarah" }
        KategoriBadge { name: "   " }
    }
    AppHeader { width: parent.width }
    SearchBox { width: parent.width; hint: "Buku apa yang ingin kamu baca?" }
    SearchBox { width: parent.width; hint: "Cari di wishlist..."; text: "pemrograman" }
}

import QtQuick
import Velmora

GalleryPage {
    KatalogFilter { id: filter; urut: "terbaru" }
    KatalogFilterBar {
        id: bar
        filter: filter
        Timer { running: true; interval: 1; onTriggered: bar.sortSheet.open() }
    }
}

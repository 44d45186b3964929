import QtQuick
import Velmora

GalleryPage {
    id: page
    KatalogFilter { id: fresh }
    KatalogFilter {
        id: busy
        bahasaId: "1"
        bisaDipinjam: true
        urut: "terpopuler"
    }
    KatalogFilter { id: odd; urut: "acak" }
    KatalogFilterBar { filter: fresh }
    KatalogFilterBar { filter: busy }
    KatalogFilterBar { filter: odd }
    KatalogFilterBar {
        id: openBar
        filter: busy
        Timer {
            running: true
            interval: 1
            onTriggered: {
                busy.tahunMin = "1999"
                openBar.filterSheet.open()
            }
        }
    }
}

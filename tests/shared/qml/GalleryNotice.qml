import QtQuick
import Velmora

GalleryPage {
    id: page
    EmptyList { message: "Buku yang Anda cari tidak ada" }
    NoticeHost {
        parent: page
        Component.onDestruction: Notifier.dismiss()
    }
    Timer {
        running: true
        interval: 1
        onTriggered: Notifier.gagal("Kode perguruan tinggi tidak ditemukan", "Error 404")
    }
}

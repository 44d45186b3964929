import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/transaksi-digital": the member's borrowings and rentals, one tab each, with their own search
// and date range.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property TransaksiDigitalController controller: Registry.find("TransaksiDigitalController")

    title: "Riwayat Pinjam & Sewa"
    Accessible.name: title
    background: Rectangle { color: ThemeController.colors.background }

    header: Column {
        AppBar { width: parent.width; title: page.title }
        TabBar {
            id: tabs
            width: parent.width
            currentIndex: swipe.currentIndex
            Accessible.name: "Jenis riwayat"
            background: Rectangle { color: ThemeController.colors.surface }
            Repeater {
                model: ["Pinjam", "Sewa"]
                TabButton {
                    required property string modelData
                    objectName: "tab" + modelData
                    text: modelData
                    ClickSupport { showsFocusRing: false }
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    // A tab is selected, not checked.
                    Accessible.checkable: false
                    Accessible.checked: false
                    Accessible.selectable: true
                    Accessible.selected: checked
                }
            }
        }
    }

    SwipeView {
        id: swipe
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        clip: true
        Accessible.name: tabs.currentItem ? "Riwayat " + tabs.currentItem.text : page.title

        RiwayatTabPane {
            tab: page.controller.pinjam
            listName: "pinjamList"
            emptyText: "Tidak ada data pinjam digital"
            onRefresh: page.controller.refreshPinjam()
        }
        RiwayatTabPane {
            tab: page.controller.sewa
            listName: "sewaList"
            emptyText: "Tidak ada data sewa digital"
            onRefresh: page.controller.refreshSewa()
        }
    }
}

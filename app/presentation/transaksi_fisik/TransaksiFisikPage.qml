import QtQuick
import QtQuick.Controls
import Velmora

// "/transaksi-fisik": the member's printed-book loans with the search, the status chips and the
// date-range pill.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property TransaksiFisikController controller: Registry.find("TransaksiFisikController")

    background: Rectangle { color: ThemeController.colors.background }
    title: "Riwayat Pinjam Fisik"
    Accessible.name: title
    header: AppBar { title: page.title }

    RiwayatTabPane {
        anchors.fill: parent
        tab: page.controller.list
        listName: "fisikList"
        emptyText: "Tidak ada data peminjaman"
        placeholderCount: 8
        onRefresh: page.controller.refresh()

        Repeater {
            model: [{ label: "Semua", value: "" }, { label: "Dipinjam", value: "DIPINJAM" },
                    { label: "Dikembalikan", value: "DIKEMBALIKAN" }]
            StatusChip {
                required property var modelData
                objectName: "chip" + modelData.label
                label: modelData.label
                value: modelData.value
                current: page.controller.statusFilter
                onSelected: (v) => page.controller.statusFilter = v
            }
        }
    }
}

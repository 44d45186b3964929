import QtQuick
import Velmora

// The two chips under a catalogue search box: the filter (language, years, borrowable only) and
// the sort order. Both edit `filter`; `applied` asks the owner to reload its list.
Row {
    id: bar
    property KatalogFilter filter
    signal applied

    property bool alive: true
    Component.onDestruction: alive = false
    spacing: Dimens.spacingS

    KatalogFilterChip {
        objectName: "filterChip"
        iconPath: "assets/icons/tune.svg"
        label: bar.filter && bar.filter.jumlahFilterAktif > 0
               ? "Filter (" + bar.filter.jumlahFilterAktif + ")" : "Filter"
        active: bar.filter !== null && bar.filter.jumlahFilterAktif > 0
        onTapped: bar.openFilterSheet()
    }
    KatalogFilterChip {
        objectName: "sortChip"
        iconPath: "assets/icons/swap-vert.svg"
        label: bar.filter ? WidgetHelpers.labelUrut(bar.filter.urut) : ""
        active: bar.filter !== null && bar.filter.urut !== "judul"
        onTapped: bar.openSortSheet()
    }

    function openFilterSheet() {
        if (!filter)
            return
        filter.muatBahasaQml().then(function () {
            if (bar.alive)
                filterSheet.open()
        })
    }
    function openSortSheet() {
        if (filter)
            sortSheet.open()
    }

    readonly property alias filterSheet: filterSheet
    readonly property alias sortSheet: sortSheet

    KatalogFilterSheet {
        id: filterSheet
        filter: bar.filter
        onApplied: bar.applied()
    }
    KatalogSortSheet {
        id: sortSheet
        filter: bar.filter
        onApplied: bar.applied()
    }
}

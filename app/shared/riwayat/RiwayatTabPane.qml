import QtQuick
import QtQuick.Layouts
import Velmora

// One history list with its search field and its row of filters (the date-range pill, after any
// `chips` the screen adds), centred and at most 900 wide.
Item {
    id: pane

    required property RiwayatTab tab
    property string emptyText
    property string listName
    property int placeholderCount: 6
    // Extra filter chips shown before the pill.
    default property alias chips: chipRow.data
    signal refresh

    readonly property real inset: ResponsiveHelper.horizontalPadding

    ContentFrame {
        anchors.fill: parent
        maxWidth: 900

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: Dimens.spacingM

            SearchBox {
                objectName: "riwayatSearch"
                Layout.fillWidth: true
                Layout.topMargin: Dimens.spacingL
                Layout.leftMargin: pane.inset
                Layout.rightMargin: pane.inset
                hint: "Cari judul atau penulis..."
                text: pane.tab.query
                Accessible.role: Accessible.EditableText
                Accessible.name: "Cari judul atau penulis"
                onChanged: (value) => pane.tab.query = value
            }
            Flickable {
                Layout.fillWidth: true
                Layout.leftMargin: pane.inset
                Layout.rightMargin: pane.inset
                Layout.preferredHeight: filters.implicitHeight
                contentWidth: filters.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: filters
                    spacing: Dimens.spacingS
                    Row {
                        id: chipRow
                        spacing: Dimens.spacingS
                    }
                    DateRangePill {
                        objectName: "rangePill"
                        tab: pane.tab
                        onCleared: pane.tab.clearFilters()
                    }
                }
            }
            RiwayatList {
                objectName: pane.listName
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: pane.inset
                Layout.rightMargin: pane.inset
                tab: pane.tab
                emptyText: pane.emptyText
                placeholderCount: pane.placeholderCount
                onRefresh: pane.refresh()
            }
        }
    }
}

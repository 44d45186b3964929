import QtQuick
import QtQuick.Controls
import Velmora

// The books of one category ("/category"): the category's name, a search inside it, the
// catalogue filter and sort, and the list of its books, which grows page by page. Pulling the
// list down loads it again.
Page {
    id: page
    property string routeName
    property var routeArguments
    title: controller.nama
    Accessible.name: title

    readonly property CategoryController controller: Registry.find("CategoryController")
    readonly property CataloguePager pager: controller.pager
    readonly property bool loaded: pager.items.loaded

    background: Rectangle { color: ThemeController.colors.background }
    header: AppBar {}

    // The progress row under the books follows the paging on the next turn: it lengthens the
    // list while the position that started the paging is still being reported.
    property bool spinnerShown: false
    function syncSpinner() { spinnerShown = pager.isLoadingMore }
    Connections {
        target: page.pager
        function onIsLoadingMoreChanged() { Qt.callLater(page.syncSpinner) }
    }

    ContentFrame {
        anchors.fill: parent
        maxWidth: 900

        Column {
            id: kepala
            width: parent.width
            topPadding: 16
            leftPadding: ResponsiveHelper.horizontalPadding
            rightPadding: ResponsiveHelper.horizontalPadding
            spacing: Dimens.spacingM

            Text {
                objectName: "namaKategori"
                width: kepala.width - kepala.leftPadding - kepala.rightPadding
                textFormat: Text.PlainText
                text: page.controller.nama
                elide: Text.ElideRight
                font.pixelSize: Dimens.fontHeadline
                font.bold: true
                color: ThemeController.colors.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            SearchBox {
                objectName: "searchBox"
                width: kepala.width - kepala.leftPadding - kepala.rightPadding
                hint: "Cari di kategori ini..."
                Accessible.role: Accessible.EditableText
                Accessible.name: hint
                onChanged: function (text) { page.controller.onSearch(text) }
            }
            KatalogFilterBar {
                objectName: "filterBar"
                filter: page.controller.filter
                onApplied: page.controller.terapkanFilter()
            }
        }

        ListView {
            id: list
            objectName: "categoryList"
            y: kepala.height + 8
            width: parent.width
            height: parent.height - y
            leftMargin: ResponsiveHelper.horizontalPadding
            rightMargin: ResponsiveHelper.horizontalPadding
            clip: true
            spacing: Dimens.spacingXs
            model: page.pager.items
            delegate: bookRow
            activeFocusOnTab: true
            keyNavigationEnabled: true
            currentIndex: -1
            boundsBehavior: Flickable.DragAndOvershootBounds
            reuseItems: true
            Accessible.role: Accessible.List
            Accessible.name: "Buku di kategori " + page.controller.nama
            ScrollBar.vertical: ScrollBar {}

            // Only a move of the position counts (see BookGrid).
            onContentYChanged: report()
            function report() {
                if (page.loaded && contentHeight > height)
                    page.pager.items.fetchMoreAtEnd(contentY - originY,
                                                    Math.max(0, contentHeight + topMargin + bottomMargin - height))
            }

            EmptyList {
                objectName: "emptyText"
                visible: page.loaded && page.pager.items.count === 0
                y: 32
                width: list.width
                message: page.controller.emptyText
            }

            footer: Item {
                width: list.width
                height: page.spinnerShown ? 48 : 0
                BusyIndicator {
                    objectName: "loadMoreIndicator"
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    visible: page.spinnerShown
                    running: visible
                }
            }
        }

        // Placeholder rows until the books come.
        Column {
            objectName: "categorySkeleton"
            visible: !page.loaded
            x: ResponsiveHelper.horizontalPadding
            y: list.y
            width: parent.width - 2 * x
            spacing: Dimens.spacingXs
            Repeater {
                model: 6
                Row {
                    spacing: Dimens.spacingM
                    BookCardSkeleton { width: 75; height: 110 }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Dimens.spacingS
                        Repeater {
                            model: [0.7, 0.5, 0.35]
                            Rectangle {
                                required property real modelData
                                width: (list.width - 120) * modelData
                                height: 12
                                radius: 4
                                color: ThemeController.colors.border
                            }
                        }
                    }
                }
            }
        }

        PullToRefresh {
            objectName: "categoryRefresh"
            flickable: list
            action: function () { return page.controller.refresh() }
        }
    }

    Component {
        id: bookRow
        BookCardHorz {
            id: row
            required property int index
            required coverId
            required title
            required author
            required property string priceTokens
            required readyCopies
            required promo
            required property string year
            required property string synopsis
            objectName: "buku-" + index
            width: list.width - list.leftMargin - list.rightMargin
            price: row.priceTokens
            sideText: row.year
            description: row.synopsis
            Accessible.name: row.title
            onTapped: page.pager.openBook(index)
        }
    }
}

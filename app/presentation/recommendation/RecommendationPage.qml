import QtQuick
import QtQuick.Controls
import Velmora

// The recommended books ("/recommendation"): the list handed over, a title search over the
// library's pinned books, a sort by rent price and the grid of book cards, which grows page by
// page. Pulling the grid down shows the handed-over list again (or the search again).
Page {
    id: page
    property string routeName
    property var routeArguments
    title: "Rekomendasi Buku"
    Accessible.name: title

    readonly property RecommendationController controller: Registry.find("RecommendationController")
    readonly property CataloguePager pager: controller.pager

    background: Rectangle { color: ThemeController.colors.background }
    header: AppBar {
        title: page.title
        AppBarAction {
            objectName: "sortAction"
            iconPath: "assets/icons/swap-vert.svg"
            tooltip: "Urutkan menurut harga"
            onClicked: page.controller.sort()
        }
    }

    ContentFrame {
        anchors.fill: parent
        maxWidth: 900

        SearchBox {
            id: searchBox
            objectName: "searchBox"
            x: ResponsiveHelper.horizontalPadding
            y: 16
            width: parent.width - 2 * x
            hint: "Cari rekomendasi..."
            Accessible.role: Accessible.EditableText
            Accessible.name: hint
            onChanged: function (text) { page.controller.onSearch(text) }
        }

        BookGrid {
            id: grid
            objectName: "recommendationGrid"
            y: searchBox.y + searchBox.height + 8
            width: parent.width
            height: parent.height - y
            leftMargin: ResponsiveHelper.horizontalPadding
            rightMargin: ResponsiveHelper.horizontalPadding
            items: page.pager.items
            pager: page.pager
            emptyText: "Tidak ada buku yang sedang direkomendasikan"
        }

        PullToRefresh {
            objectName: "recommendationRefresh"
            flickable: grid
            action: function () { return page.controller.refresh() }
        }
    }
}

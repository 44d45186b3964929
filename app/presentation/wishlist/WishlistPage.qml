import QtQuick
import QtQuick.Controls
import Velmora

// The member's wishlist ("/wishlist"): a search box over a grid of his wished-for books of the
// active library. The bar's button sorts by title, A to Z and Z to A in turn; pulling the grid
// down reloads it; taking a book off asks first.
Page {
    id: page
    property string routeName
    property var routeArguments
    title: "Wishlist"
    Accessible.name: title

    readonly property WishlistController controller: Registry.find("WishlistController")

    background: Rectangle { color: ThemeController.colors.background }
    header: AppBar {
        title: page.title
        backVisible: false
        AppBarAction {
            objectName: "wishlistSort"
            iconPath: "assets/icons/swap-vert.svg"
            tooltip: "Urutkan judul"
            onClicked: page.controller.sort()
        }
    }

    ContentFrame {
        id: frame
        anchors.fill: parent
        maxWidth: 900

        Item {
            id: area
            readonly property real padding: ResponsiveHelper.horizontalPadding
            width: frame.frameWidth
            height: frame.height

            SearchBox {
                id: search
                objectName: "wishlistSearch"
                x: area.padding
                y: Dimens.spacingL
                width: area.width - 2 * area.padding
                hint: "Cari di wishlist..."
                onChanged: text => page.controller.onSearch(text)
            }

            Flickable {
                id: list
                objectName: "wishlistList"
                y: search.y + search.height + Dimens.spacingL
                width: area.width
                height: area.height - y
                // Scrolls, and so offers the pull, even when its content is short.
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.DragAndOvershootBounds
                contentWidth: width
                contentHeight: Math.max(height + 1, content.height + Dimens.spacingL)
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Item {
                    id: content
                    x: area.padding
                    width: list.width - 2 * area.padding
                    height: page.controller.kosong.length > 0 ? empty.height : grid.height

                    BookGrid {
                        id: grid
                        objectName: "wishlistGrid"
                        width: parent.width
                        visible: page.controller.kosong.length === 0
                        scrolls: false
                        items: page.controller.items
                        onRemoveConfirm: function (book) {
                            const judul = book && book.buku && typeof book.buku.judul === "string"
                                          && book.buku.judul.length > 0 ? book.buku.judul : "-"
                            return hapusDialog.ask(judul)
                        }
                    }
                    EmptyList {
                        id: empty
                        objectName: "wishlistEmpty"
                        y: Dimens.spacingXxl
                        width: parent.width
                        visible: page.controller.kosong.length > 0
                        message: page.controller.kosong
                    }
                }
            }

            PullToRefresh {
                objectName: "wishlistRefresh"
                flickable: list
                action: function () { return page.controller.refresh() }
            }
        }
    }

    // A reload empties the box without searching.
    Connections {
        target: page.controller
        function onSearchTextChanged() {
            if (search.text !== page.controller.searchText)
                search.text = page.controller.searchText
        }
    }

    WishlistHapusDialog {
        id: hapusDialog
        objectName: "wishlistHapusDialog"
    }
}

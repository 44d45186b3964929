import QtQuick
import QtQuick.Controls
import Velmora

// All books of the library ("/books"): a title search that shows on demand, a category chosen in
// a sheet, a sort by rent price and the grid of book cards, which grows page by page. Pulling the
// grid down loads it again.
Page {
    id: page
    property string routeName
    property var routeArguments
    title: controller.judulHalaman
    Accessible.name: title

    readonly property BooksController controller: Registry.find("BooksController")
    readonly property CataloguePager pager: controller.pager
    // The bar is drawn in the surface colour, so its icons take the text colour on it.
    readonly property color iconColor: ThemeController.colors.textPrimary

    background: Rectangle { color: ThemeController.colors.background }
    header: AppBar {
        title: page.controller.judulHalaman
        AppBarAction {
            objectName: "searchAction"
            iconPath: "assets/icons/search.svg"
            tooltip: page.controller.isSearchVisible ? "Tutup pencarian" : "Cari judul"
            iconColor: page.iconColor
            onClicked: page.controller.onSearch()
        }
        AppBarAction {
            objectName: "filterAction"
            visible: page.controller.katalog.loaded
            iconPath: "assets/icons/filter.svg"
            tooltip: "Pilih katalog"
            iconColor: page.iconColor
            onClicked: page.controller.showFilter()
        }
        AppBarAction {
            objectName: "sortAction"
            iconPath: "assets/icons/swap-vert.svg"
            tooltip: "Urutkan menurut harga"
            iconColor: page.iconColor
            onClicked: page.controller.sortBooks()
        }
    }

    ContentFrame {
        anchors.fill: parent
        maxWidth: 900

        Item {
            id: kepala
            width: parent.width
            height: page.controller.isSearchVisible ? titleField.height + 16 : 0
            visible: page.controller.isSearchVisible

            AppTextField {
                id: titleField
                objectName: "titleField"
                x: ResponsiveHelper.horizontalPadding
                y: 12
                width: parent.width - 2 * x
                type: TextFieldType.Rounded
                label: "Pencarian..."
                autofocus: true
                Accessible.name: label
                onChanged: function (text) { page.controller.search(text) }
                onTapOutside: titleField.input.focus = false
                suffixIcon: Component {
                    AppBarAction {
                        objectName: "titleClear"
                        iconPath: "assets/icons/close.svg"
                        tooltip: "Hapus judul"
                        onClicked: {
                            if (titleField.text.length > 0)
                                page.controller.search("")
                            titleField.text = ""
                        }
                    }
                }
            }
            // Shown again: the field takes the focus.
            onVisibleChanged: if (visible) titleField.input.forceActiveFocus()
        }

        BookGrid {
            id: grid
            objectName: "booksGrid"
            y: kepala.height + 8
            width: parent.width
            height: parent.height - y
            leftMargin: ResponsiveHelper.horizontalPadding
            rightMargin: ResponsiveHelper.horizontalPadding
            items: page.pager.items
            pager: page.pager
            emptyText: "Buku yang Anda cari tidak ada"
            interactive: items.loaded
        }

        PullToRefresh {
            objectName: "booksRefresh"
            flickable: grid
            action: function () { return page.controller.refresh() }
        }
    }

    Connections {
        target: page.controller
        function onFilterRequested() { sheet.open() }
    }

    BooksCategoryFilter {
        id: sheet
        controller: page.controller
    }
}

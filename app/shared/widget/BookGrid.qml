import QtQuick
import QtQuick.Controls
import Velmora

// The grid of book cards of the catalogue screens: 4 columns on an expanded window, 3 on a
// medium and 2 on a compact one; 10 placeholder cards while the list is none, `emptyText` when it
// is empty. When it scrolls it reports reaching its end to its list, which pages by position;
// with a `pager` it shows the small progress indicator under the cards while a page loads.
//
// `scrolls: false` makes it as tall as its cards, to sit inside a page that scrolls as a whole.
GridView {
    id: grid
    // A list model of catalogue items (RecordListModelBase).
    property var items: null
    property CataloguePager pager: null
    property string emptyText
    property bool scrolls: true
    property real spacing: 16
    // Asked before a wishlist removal (see WishlistButton); none lets it go on.
    property var onRemoveConfirm: null

    readonly property bool loaded: items !== null && items.loaded
    readonly property int columns: ResponsiveHelper.getCrossAxisCount(4, 2, 3)
    readonly property real cardWidth: Math.max(1, (width - leftMargin - rightMargin) / columns)
    readonly property real cardHeight: (cardWidth - spacing) * 1.9 + spacing

    interactive: scrolls
    Binding on height {
        when: !grid.scrolls
        value: grid.contentHeight + grid.topMargin + grid.bottomMargin
    }
    implicitHeight: contentHeight + topMargin + bottomMargin
    clip: scrolls
    cellWidth: cardWidth
    cellHeight: cardHeight
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    keyNavigationEnabled: true
    currentIndex: -1
    // Qt 6.4's GridView pools no item despite this (each card scrolled in is made anew), hence
    // the light cards; kept for the versions that pool.
    reuseItems: true
    // A screen of cards kept ready on each side: their covers are decoded before they scroll
    // in, and scrolling back shows covers still in memory instead of making their cards anew.
    cacheBuffer: scrolls ? Math.max(0, height) : 0

    Accessible.role: Accessible.List
    Accessible.name: "Daftar buku"

    model: loaded ? items : 10
    delegate: loaded ? cardDelegate : skeletonDelegate

    // Only a move of the position counts: the progress row under the cards coming and going
    // changes the content's height at the end, and an empty last page would be asked again.
    onContentYChanged: reportScroll()
    function reportScroll() {
        if (loaded && scrolls && contentHeight > height)
            items.fetchMoreAtEnd(contentY - originY, Math.max(0, contentHeight + topMargin + bottomMargin - height))
    }

    Component {
        id: skeletonDelegate
        Item {
            width: grid.cellWidth
            height: grid.cellHeight
            BookCardSkeleton {
                x: grid.spacing / 2
                y: grid.spacing / 2
                width: parent.width - grid.spacing
                height: parent.height - grid.spacing
            }
        }
    }
    Component {
        id: cardDelegate
        Item {
            id: cell
            required property int index
            // Only the roles the card shows: the wishlist button reads the whole record when
            // pressed, so scrolling converts no record.
            required property string bookId
            required property string coverId
            required property string title
            required property string author
            required property string priceTokens
            required property string readyCopies
            required property bool promo
            width: grid.cellWidth
            height: grid.cellHeight
            BookCard {
                objectName: "bookCard-" + cell.index
                x: grid.spacing / 2
                y: grid.spacing / 2
                width: parent.width - grid.spacing
                height: parent.height - grid.spacing
                bookId: cell.bookId
                records: grid.items
                row: cell.index
                coverId: cell.coverId
                title: cell.title
                author: cell.author
                priceTokens: cell.priceTokens
                readyCopies: cell.readyCopies
                promo: cell.promo
                onRemoveConfirm: grid.onRemoveConfirm
                focus: grid.currentIndex === cell.index
                Accessible.name: cell.title
                onTapped: BookRoutes.openBook(grid.items, cell.index)
            }
        }
    }

    EmptyList {
        objectName: "emptyText"
        visible: grid.loaded && grid.count === 0
        y: 32
        width: grid.width
        message: grid.emptyText
    }

    footer: Item {
        width: grid.width
        height: grid.pager && grid.pager.isLoadingMore ? 48 : 0
        BusyIndicator {
            objectName: "loadMoreIndicator"
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: grid.pager !== null && grid.pager.isLoadingMore
            running: visible
        }
    }
}

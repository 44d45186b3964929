import QtQuick
import QtQuick.Controls
import Velmora

// The grid of book cards of the catalogue screens: 4 columns on an expanded window, 3 on a
// medium and 2 on a compact one; 10 placeholder cards while the list is none, `emptyText` when it
// is empty. When it scrolls it reports reaching its end to its list, which pages by position;
// with a `pager` it shows the small progress indicator under the cards while a page loads.
//
// A list of rows of cards rather than a GridView: Qt 6.4's GridView pools no delegate despite
// `reuseItems`, so each card scrolled in was made anew; a ListView reuses its rows, cards and all.
// Arrows move between the cards in all four directions; the focused card's row stays current, so
// the view keeps it made and in view.
//
// `scrolls: false` makes it as tall as its cards, to sit inside a page that scrolls as a whole.
ListView {
    id: grid
    // A list model of catalogue items (RecordListModelBase).
    property var items: null
    property CataloguePager pager: null
    property string emptyText
    property bool scrolls: true
    // Asked before a wishlist removal (see WishlistButton); none lets it go on.
    property var onRemoveConfirm: null

    readonly property bool loaded: items !== null && items.loaded
    readonly property int columns: ResponsiveHelper.bookColumns
    // A card with the spacing around it, as tall as what a card shows: every card keeps room
    // for two lines of title and the wishlist button, so the first one made gives the height
    // (until then an estimate).
    readonly property real cardWidth: Math.max(1, (width - leftMargin - rightMargin) / columns)
    property real cardContentHeight: 254
    property bool cardMeasured: false
    // Set, not bound: a new height lays the rows out again, which makes cards whose heights
    // come back here while the first is still being told. A binding would be caught in that
    // loop and keep the stale (transient, a few pixels) height, and the grid would never
    // become taller than its view nor report its end.
    property real cardHeight: 254 + 16
    function noteCardHeight(height) {
        if (height > 0 && (!cardMeasured || height > cardContentHeight)) {
            cardMeasured = true
            cardContentHeight = height
            cardHeight = height + spacing
        }
    }
    // The book whose card has the keyboard's focus, -1 for none.
    property int currentBook: -1
    // The height of everything inside, said exactly: the content height a list view estimates
    // follows the rows it has made, which follow its height.
    readonly property int skeletonRows: Math.ceil(10 / columns)
    readonly property real fullHeight: (loaded ? spacing / 2 : skeletonRows * cardHeight)
                                       + (loaded && items.count > 0 ? Math.ceil(items.count / columns) * cardHeight - spacing : 0)
                                       + spacing / 2 + (loadingMore ? 48 : 0)
    readonly property bool loadingMore: pager !== null && pager.isLoadingMore

    // Between the cards, across and down.
    spacing: 16
    interactive: scrolls
    Binding on height {
        when: !grid.scrolls
        value: grid.fullHeight + grid.topMargin + grid.bottomMargin
    }
    implicitHeight: fullHeight + topMargin + bottomMargin
    clip: scrolls
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    // The arrows are the grid's own (below).
    keyNavigationEnabled: false
    currentIndex: -1
    reuseItems: true
    // A screen of rows kept ready on each side: their covers are decoded before they scroll
    // in, and scrolling back shows covers still in memory.
    cacheBuffer: scrolls ? Math.max(0, height) : 0

    Accessible.role: Accessible.List
    Accessible.name: "Daftar buku"

    BookRowModel {
        id: rows
        source: grid.items
        columns: grid.columns
    }
    model: rows
    delegate: rowDelegate

    // Half the spacing above the first row and under the last, as each card has around it.
    header: Item {
        width: grid.width - grid.leftMargin - grid.rightMargin
        height: grid.spacing / 2
    }
    // The placeholder cards while the list is none (it has no rows then), where the rows come.
    // Not in the header: a header whose height follows the cards' is resized while the first
    // rows are laid out, and the list then misplaces its rows by the header's change.
    Repeater {
        model: grid.loaded ? 0 : 10
        BookCardSkeleton {
            required property int index
            x: (index % grid.columns) * grid.cardWidth + grid.spacing / 2
            y: Math.floor(index / grid.columns) * grid.cardHeight
            width: grid.cardWidth - grid.spacing
            height: grid.cardHeight - grid.spacing
        }
    }

    // Only a move of the position counts: the progress row under the cards coming and going
    // changes the content's height at the end, and an empty last page would be asked again.
    onContentYChanged: reportScroll()
    function reportScroll() {
        if (loaded && scrolls && contentHeight > height)
            items.fetchMoreAtEnd(contentY - originY, Math.max(0, contentHeight + topMargin + bottomMargin - height))
    }

    // Gives `book` (clamped to the list) the focus and brings its card into view, in this view
    // and in the page around a grid that does not scroll.
    function focusBook(book) {
        if (!loaded || items.count === 0)
            return
        const at = Math.max(0, Math.min(items.count - 1, book))
        const row = Math.floor(at / columns)
        currentBook = at
        currentIndex = row
        if (scrolls)
            positionViewAtIndex(row, ListView.Contain)
        const rowItem = itemAtIndex(row)
        const card = rowItem ? rowItem.cardAt(at - row * columns) : null
        if (card) {
            card.forceActiveFocus(Qt.OtherFocusReason)
            WidgetHelpers.ensureVisible(card)
        }
    }
    // Left and right run on across the rows, up and down keep the column (down to the last
    // card when the row under it is shorter); without a focused card an arrow starts at the
    // first card in view. Whether it moved.
    function move(key) {
        if (!loaded || items.count === 0)
            return false
        const last = items.count - 1
        if (currentBook < 0 || currentBook > last) {
            focusBook(entryBook())
            return true
        }
        const row = Math.floor(currentBook / columns)
        let to = -1
        if (key === Qt.Key_Left)
            to = currentBook - 1
        else if (key === Qt.Key_Right)
            to = currentBook < last ? currentBook + 1 : -1
        else if (key === Qt.Key_Up)
            to = currentBook - columns
        else if (key === Qt.Key_Down)
            to = row < Math.floor(last / columns) ? Math.min(last, currentBook + columns) : -1
        if (to < 0)
            return false
        focusBook(to)
        return true
    }
    // The first card to show the focus on: the one that had it, else the first in view.
    function entryBook() {
        return currentBook >= 0 && currentBook < items.count
                ? currentBook : Math.max(0, indexAt(0, contentY + spacing)) * columns
    }
    // The grid is one stop of Tab, as a list of hundreds of cards must be: Tab into it lands on
    // the card that had the focus (else the first in view), marked and in view; the arrows move
    // between the cards; Tab goes on to that card's wishlist button, then out of the grid.
    onActiveFocusChanged: {
        if (activeFocus && Window.activeFocusItem === grid && loaded && items.count > 0)
            focusBook(entryBook())
    }
    function focusedCard() {
        if (currentBook < 0)
            return null
        const row = itemAtIndex(Math.floor(currentBook / columns))
        return row ? row.cardAt(currentBook % columns) : null
    }
    // Tab or Shift+Tab from the focused card or its wishlist button; whether it was taken.
    function tab(forward) {
        const card = focusedCard()
        const focused = Window.activeFocusItem
        if (!card || (focused !== card && focused !== card.wishlistButton))
            return false
        const wish = card.wishlistButton
        if (forward && focused === card && wish.visible && wish.enabled && wish.width > 0) {
            wish.forceActiveFocus(Qt.TabFocusReason)
            return true
        }
        if (!forward && focused === wish) {
            card.forceActiveFocus(Qt.BacktabFocusReason)
            return true
        }
        // Out of the grid: its cards are no stops of the focus chain, so the next stop from the
        // grid is the first one past it either way.
        const next = nextItemInFocusChain(forward)
        if (!next || next === grid)
            return false
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }

    // A resize that changes the columns or the cards' size moves the focused card: it is brought
    // back into view once the rows and the page around have been laid out at the new size.
    property bool revealPending: false
    function revealLater() {
        if (currentBook >= 0 && activeFocus) {
            revealPending = true
            if (Window.window)
                Window.window.update()
        }
    }
    onCardHeightChanged: revealLater()
    onCardWidthChanged: revealLater()
    Connections {
        target: grid.Window.window
        enabled: grid.revealPending
        function onAfterAnimating() {
            grid.revealPending = false
            if (grid.activeFocus && grid.currentBook >= 0)
                grid.focusBook(grid.currentBook)
        }
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            event.accepted = tab(event.key === Qt.Key_Tab)
            return
        }
        event.accepted = (event.key === Qt.Key_Left || event.key === Qt.Key_Right
                          || event.key === Qt.Key_Up || event.key === Qt.Key_Down) && move(event.key)
    }
    onColumnsChanged: {
        if (currentBook >= 0)
            currentIndex = Math.floor(currentBook / columns)
        revealLater()
    }

    Connections {
        target: grid.items
        function onModelReset() {
            grid.currentBook = -1
            grid.currentIndex = -1
        }
    }

    Component {
        id: rowDelegate
        Item {
            id: bookRow
            // The row's books (gridBook), `columns` of them but in the last row.
            required property var books
            width: grid.width - grid.leftMargin - grid.rightMargin
            height: grid.cardHeight - grid.spacing

            function cardAt(column) { return cards.itemAt(column) }

            // A fixed number of cards, so a reused row keeps its cards and only their texts and
            // covers change.
            Repeater {
                id: cards
                model: grid.columns
                BookCard {
                    id: card
                    required property int index
                    // Undefined past the last book of the last row.
                    readonly property var entry: bookRow.books[index]
                    readonly property int bookIndex: entry ? entry.index : -1
                    visible: bookIndex >= 0
                    objectName: bookIndex >= 0 ? "bookCard-" + bookIndex : ""
                    x: index * grid.cardWidth + grid.spacing / 2
                    width: grid.cardWidth - grid.spacing
                    height: bookRow.height
                    // The wishlist button reads the whole record when pressed, so scrolling
                    // converts no record.
                    bookId: entry?.bookId ?? ""
                    records: grid.items
                    row: bookIndex
                    coverId: entry?.coverId ?? ""
                    title: entry?.title ?? ""
                    author: entry?.author ?? ""
                    priceTokens: entry?.priceTokens ?? ""
                    readyCopies: entry?.readyCopies ?? ""
                    promo: entry?.promo ?? false
                    onRemoveConfirm: grid.onRemoveConfirm
                    // The grid leads Tab to its cards (see tab()).
                    focusPolicy: Qt.ClickFocus
                    wishlistButton.focusPolicy: Qt.ClickFocus
                    focus: bookIndex >= 0 && grid.currentBook === bookIndex
                    onActiveFocusChanged: {
                        if (activeFocus && grid.currentBook !== bookIndex) {
                            grid.currentBook = bookIndex
                            grid.currentIndex = Math.floor(bookIndex / grid.columns)
                        }
                    }
                    Accessible.name: title
                    onTapped: BookRoutes.openBook(grid.items, bookIndex)
                    onImplicitHeightChanged: grid.noteCardHeight(implicitHeight)
                    Component.onCompleted: grid.noteCardHeight(implicitHeight)
                }
            }
        }
    }

    EmptyList {
        objectName: "emptyText"
        visible: grid.loaded && grid.items.count === 0
        y: 32
        width: grid.width
        message: grid.emptyText
    }

    footer: Item {
        width: grid.width
        height: grid.spacing / 2 + (grid.loadingMore ? 48 : 0)
        BusyIndicator {
            objectName: "loadMoreIndicator"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            anchors.bottomMargin: 12
            visible: grid.loadingMore
            running: visible
        }
    }
}

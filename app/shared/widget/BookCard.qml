import QtQuick
import Velmora

// The upright card of the book grids: cover, discount ribbon, title, author, wishlist button,
// free copies and the price in tokens.
Clickable {
    id: card
    // The library copy for the wishlist button: its JSON map, or its id with the list and row
    // the map is read from when the button is pressed (see WishlistButton).
    property var book
    property string bookId
    property var records: null
    property int row: -1
    property string coverId
    property string title
    property string author
    property string priceTokens
    property string readyCopies
    property bool promo: false
    // Asked by the wishlist button before a removal; see WishlistButton.
    property var onRemoveConfirm: null
    signal tapped
    readonly property alias wishlistButton: wish

    implicitWidth: 140
    implicitHeight: box.implicitHeight

    FontMetrics {
        id: titleMetrics
        font.pixelSize: Dimens.fontCaption
    }

    Rectangle {
        id: box
        width: parent.width
        implicitHeight: column.y + column.implicitHeight + 8
        height: Math.max(implicitHeight, card.height)
        radius: 8
        color: ThemeController.colors.surface

        BookCover {
            id: cover
            width: parent.width
            height: 160
            coverId: card.coverId
            promo: card.promo
        }

        Column {
            id: column
            x: 8
            y: cover.height + 8
            width: parent.width - 16
            spacing: Dimens.spacingXs

            // Two lines kept for the title and the wishlist button's row kept, so that every
            // card is as tall and a grid's rows fit what their cards show.
            Text {
                width: parent.width
                height: Math.ceil(2 * titleMetrics.lineSpacing)
                textFormat: Text.PlainText
                text: card.title
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textPrimary
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            Item {
                width: parent.width
                height: Math.max(authorText.implicitHeight, wish.implicitHeight, 24)
                Text {
                    id: authorText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - wish.width - (wish.width > 0 ? 4 : 0)
                    textFormat: Text.PlainText
                    text: card.author
                    font.pixelSize: Dimens.fontCaption
                    font.bold: true
                    color: ThemeController.colors.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                WishlistButton {
                    id: wish
                    objectName: card.objectName.length > 0 ? card.objectName + "-wishlist" : ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: implicitWidth
                    height: implicitHeight
                    book: card.book
                    bookId: card.bookId
                    records: card.records
                    row: card.row
                    onRemoveConfirm: card.onRemoveConfirm
                }
            }
            BookPriceRow {
                readyCopies: card.readyCopies
                price: card.priceTokens
            }
        }
        // The rounded corners over the cover: a ring in the background's colour whose inner
        // edge is the card's outline, far cheaper to draw than a path on the software renderer.
        // 4 wide covers the corners (8 * sqrt(2) < 8 + 4) and stays inside the cards' gaps.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 12
            color: "transparent"
            border.width: 4
            border.color: ThemeController.colors.background
        }
    }

    Accessible.name: title.length > 0 ? title : "Buku"
    Accessible.description: author
    // A tap on the wishlist button is the button's alone: it takes the press first.
    onClicked: card.tapped()
}

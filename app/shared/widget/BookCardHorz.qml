import QtQuick
import Velmora

// The wide list row of the category screen and the search results: cover on the left, texts on
// the right, optional year and synopsis. No wishlist button.
Clickable {
    id: card
    property string coverId
    property string title
    property string author
    property string price
    property string readyCopies
    property bool promo: false
    property string sideText
    property string description
    signal tapped

    readonly property bool hasSide: WidgetHelpers.isNotBlank(sideText)
    readonly property bool hasDescription: WidgetHelpers.isNotBlank(description)

    implicitWidth: 360
    implicitHeight: Math.max(120, texts.implicitHeight + 16)

    Rectangle {
        // Touch feedback.
        anchors.fill: parent
        radius: 8
        color: ThemeController.colors.textPrimary
        opacity: card.down ? 0.08 : (card.hovered ? 0.04 : 0)
    }

    BookCover {
        id: cover
        y: 8
        width: 75
        height: parent.height - 16
        coverId: card.coverId
        promo: card.promo
        ribbonText: "     Diskon"
        ribbonFontSize: 10
        ribbonVerticalPadding: 2
        ribbonHorizontalPadding: 0
        radius: 8
    }

    Column {
        id: texts
        x: cover.width + 12
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: Dimens.spacingS

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, side.visible ? side.implicitHeight : 0)
            Text {
                id: titleText
                width: parent.width - (side.visible ? side.implicitWidth + 8 : 0)
                textFormat: Text.PlainText
                text: card.title
                font.pixelSize: Dimens.fontBody
                font.bold: true
                color: ThemeController.colors.textPrimary
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            Text {
                id: side
                objectName: "sideText"
                anchors.right: parent.right
                visible: card.hasSide
                textFormat: Text.PlainText
                text: card.sideText
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: card.author
            font.pixelSize: Dimens.fontBody
            font.weight: Font.Light
            color: ThemeController.colors.textPrimary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            objectName: "descriptionText"
            width: parent.width
            visible: card.hasDescription
            textFormat: Text.PlainText
            text: card.description
            font.pixelSize: 11
            lineHeight: 1.4
            color: ThemeController.colors.textSecondary
            horizontalAlignment: Text.AlignJustify
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
        BookPriceRow {
            readyCopies: card.readyCopies
            price: card.price
        }
    }

    Accessible.name: title.length > 0 ? title : "Buku"
    Accessible.description: author
    onClicked: card.tapped()
}

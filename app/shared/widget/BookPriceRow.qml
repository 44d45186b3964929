import QtQuick
import Velmora

// "Pinjam gratis: <n> copy", the coin and the price in tokens (or "Gratis"), shared by the cards.
Row {
    id: row
    property string readyCopies
    property string price
    spacing: 0

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "Pinjam gratis: " + row.readyCopies + " copy"
        font.pixelSize: 10
        color: ThemeController.colors.textSecondary
    }
    Item { width: 8; height: 1 }
    TintedIcon {
        anchors.verticalCenter: parent.verticalCenter
        icon: "assets/icons/coin.svg"
        color: ThemeController.colors.primary
        size: 12
    }
    Text {
        objectName: "priceText"
        anchors.verticalCenter: parent.verticalCenter
        text: WidgetHelpers.hargaTeks(row.price)
        font.pixelSize: 10
        font.bold: true
        color: ThemeController.colors.primary
    }
}

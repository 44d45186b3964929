import QtQuick
import Velmora

// A book cover of the cards: the image of `coverId`, scaled to fill and cropped, with the rounded
// corners of its card. Without an id it shows "Sampul Kosong"; while the image loads or when it
// fails, a plain box (the text is only for a missing id).
Item {
    id: cover
    property string coverId
    property bool promo: false
    property string ribbonText: "      Diskon"
    property int ribbonFontSize: 12
    property real ribbonVerticalPadding: 4
    property real ribbonHorizontalPadding: 4
    // Corner rounding; the corners are painted in `cornerColor`.
    property real radius: 0
    property color cornerColor: ThemeController.colors.background
    readonly property alias status: image.status

    clip: true

    // The parts most covers lack are made only when needed: grids make many covers while they
    // scroll. The image's placeholder is the box's colour.
    Loader {
        anchors.fill: parent
        anchors.margins: 8
        active: cover.coverId.length === 0
        sourceComponent: Text {
            text: "Sampul Kosong"
            color: ThemeController.colors.textSecondary
            font.pixelSize: Dimens.fontCaption
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    NetworkImage {
        id: image
        anchors.fill: parent
        assetId: cover.coverId
        description: "Sampul buku"
        // A cropped cover hides its whole box: no need to paint the box under it.
        placeholder: !ready
    }
    Loader {
        active: cover.promo
        sourceComponent: DiscountRibbon {
            text: cover.ribbonText
            fontSize: cover.ribbonFontSize
            verticalPadding: cover.ribbonVerticalPadding
            horizontalPadding: cover.ribbonHorizontalPadding
        }
    }
    Loader {
        anchors.fill: parent
        active: cover.radius > 0
        sourceComponent: RoundedCorners {
            radius: cover.radius
            color: cover.cornerColor
        }
    }
}

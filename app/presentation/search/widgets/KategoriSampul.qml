import QtQuick
import Velmora

// The tilted cover in the bottom-right corner of a category card, partly beyond the card's
// edges (the card clips it). Nothing without an image id.
Item {
    id: root
    property string assetId
    property real coverWidth: 66

    visible: assetId.length > 0
    width: coverWidth
    height: coverWidth * 3 / 2
    x: parent.width - width + 0.16 * coverWidth
    y: parent.height - height + 0.3 * coverWidth
    rotation: 0.18 * 180 / Math.PI
    transformOrigin: Item.Center

    // A soft shadow: a few fading rings under the cover.
    Repeater {
        model: 3
        Rectangle {
            required property int index
            x: 2 - (index + 1)
            y: 3 - (index + 1)
            width: root.width + 2 * (index + 1)
            height: root.height + 2 * (index + 1)
            radius: 4 + index + 1
            color: ThemeController.translucent(ThemeController.colors.textPrimary, 0.06)
        }
    }
    NetworkImage {
        anchors.fill: parent
        assetId: root.assetId
        // Black at 18 % while it loads and when it fails.
        placeholderColor: ThemeController.translucent(ThemeController.colors.textPrimary, 0.18)
        description: "Sampul kategori"
    }
}

import QtQuick
import Velmora

// A cover whose box gets its width only after it was made, as a card laid out late does.
Item {
    property real boxWidth: 0
    property string assetId
    NetworkImage {
        objectName: "image"
        width: parent.boxWidth
        height: 160
        assetId: parent.assetId
    }
}

import QtQuick
import QtQuick.Window
import Velmora

// A public image of the service (cover, banner, logo) by its asset id, loaded through the app's
// one image road (disk cache, no bearer) and decoded at the size it is shown. While it loads,
// when it fails or without an id, the box keeps its placeholder colour underneath.
Item {
    id: root
    property string assetId
    property int fillMode: Image.PreserveAspectCrop
    property color placeholderColor: ThemeController.colors.surfaceAlt
    property bool placeholder: true
    property string description
    readonly property alias status: image.status
    readonly property bool ready: image.status === Image.Ready
    property bool sized: false

    // Sizes rounded up to a step, so a layout settling by a pixel does not decode again.
    function step(v) { return Math.ceil(v * Screen.devicePixelRatio / 16) * 16 }

    Accessible.role: Accessible.Graphic
    Accessible.name: description

    Rectangle {
        anchors.fill: parent
        visible: root.placeholder
        color: root.placeholderColor
    }
    Image {
        id: image
        anchors.fill: parent
        fillMode: root.fillMode
        asynchronous: true
        smooth: true
        visible: status === Image.Ready
        sourceSize: Qt.size(root.step(root.width), root.step(root.height))
        // The address waits for the image to have its size: were it set in the same pass as the
        // box's size, it could reach the image first, which would then be asked for once at no
        // size (another cache key, a full-size decode) and again at its size.
        onSourceSizeChanged: root.sized = sourceSize.width > 0 && sourceSize.height > 0
        source: root.assetId.length > 0 && root.sized
                ? "image://publik/" + encodeURIComponent(root.assetId) : ""
    }
}

import QtQuick
import QtQuick.Controls
import Velmora

// The large banner viewer: every banner full size, one per page, over a dimmed screen, with a
// close button. A banner can be zoomed (pinch, wheel or double tap) up to 5 times; double taps
// at rest go 1, 2, 4 and back to 1.
ModalPopup {
    id: viewer
    title: "Banner"
    property var ids: []
    property int startIndex: 0

    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    padding: 0
    closePolicy: Popup.CloseOnEscape
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    background: Item {}

    // The zoom after a double tap at `zoom`.
    function nextZoom(zoom) {
        const next = Math.max(1, Math.min(5, zoom > 1 ? zoom * 2 : 2))
        return next >= 5 ? 1 : next
    }

    contentItem: Item {
        Clickable {
            id: closeButton
            objectName: "closeLargeBanner"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            width: 40
            height: 40
            focusRadius: width / 2
            Accessible.name: "Tutup"
            onClicked: viewer.close()
            contentItem: TintedIcon {
                icon: "assets/icons/close.svg"
                color: ThemeController.colors.surface
                size: 28
            }
            background: Item {}
        }
        ListView {
            id: pages
            anchors.top: closeButton.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            boundsBehavior: Flickable.StopAtBounds
            interactive: currentItem === null || currentItem.zoom <= 1
            model: viewer.ids
            clip: true
            Component.onCompleted: positionViewAtIndex(viewer.startIndex, ListView.Beginning)
            Keys.onLeftPressed: decrementCurrentIndex()
            Keys.onRightPressed: incrementCurrentIndex()
            delegate: Item {
                id: pageItem
                required property string modelData
                required property int index
                property real zoom: 1
                width: pages.width
                height: pages.height
                clip: true
                Item {
                    id: zoomed
                    width: parent.width
                    height: parent.height
                    transformOrigin: Item.TopLeft
                    NetworkImage {
                        anchors.fill: parent
                        anchors.margins: 80
                        assetId: pageItem.modelData
                        fillMode: Image.PreserveAspectFit
                        placeholder: false
                        description: "Banner " + (pageItem.index + 1)
                    }
                }
                // Zoom by the factor around a point of the page.
                function zoomAt(factor, px, py) {
                    const z = Math.max(1, Math.min(5, factor))
                    zoom = z
                    if (z === 1) {
                        zoomed.scale = 1
                        zoomed.x = 0
                        zoomed.y = 0
                        return
                    }
                    zoomed.scale = z
                    zoomed.x = px - px * z
                    zoomed.y = py - py * z
                }
                TapHandler {
                    onDoubleTapped: function (eventPoint) {
                        pageItem.zoomAt(viewer.nextZoom(pageItem.zoom), eventPoint.position.x, eventPoint.position.y)
                    }
                }
                PinchHandler {
                    property real startZoom: 1
                    target: null
                    onActiveChanged: if (active) startZoom = pageItem.zoom
                    onActiveScaleChanged: pageItem.zoomAt(startZoom * activeScale, centroid.position.x, centroid.position.y)
                }
                WheelHandler {
                    acceptedModifiers: Qt.ControlModifier
                    onWheel: function (event) {
                        const factor = event.angleDelta.y > 0 ? 1.25 : 0.8
                        pageItem.zoomAt(pageItem.zoom * factor, event.x, event.y)
                    }
                }
                DragHandler {
                    enabled: pageItem.zoom > 1
                    target: zoomed
                }
            }
        }
    }
}

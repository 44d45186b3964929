import QtQuick
import QtQuick.Controls
import Velmora

// A modal sheet that rises from the bottom of the window: at most 640 wide, top corners rounded
// 16, the surface colour. A tap outside, Esc or a drag down closes it.
ModalPopup {
    id: sheet

    default property alias content: body.data
    // Grows up to the window's height, scrolling its content when it does not fit.
    property bool fullHeight: false
    // Whether a drag down closes it.
    property bool draggable: true
    // A close button "Tutup" in the top corner, for a sheet with no button of its own that closes
    // it: a tap beside the sheet and a drag are out of a screen reader's reach.
    property bool closeButton: false
    readonly property real bodyWidth: width - 32
    // The room the content has inside the sheet's own height. A sheet given a fixed height lays
    // its content out in this, so its own parts (a list that scrolls, buttons kept below it) stay
    // on screen instead of the whole body scrolling.
    readonly property real bodyHeight: Math.max(0, height - 16 - 24)

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: Math.min(640, parent ? parent.width : 640)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    height: Math.min(body.implicitHeight + 16 + 24, parent ? parent.height - (fullHeight ? 0 : 48) : 600)

    // The rise names its end: without it the animation ends where y stands, which after a closing
    // is below the window, and a sheet whose height never changes would then open out of sight.
    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; to: sheet.parent ? sheet.parent.height - sheet.height : 0; duration: 200; easing.type: Easing.OutCubic } }
    // The transitions write y and so undo its binding: put it back once a rise or a fall ends,
    // so a sheet follows the window's height and an interrupted rise cannot leave it out of sight.
    onOpened: sheet.y = Qt.binding(() => sheet.parent ? sheet.parent.height - sheet.height : 0)
    onClosed: sheet.y = Qt.binding(() => sheet.parent ? sheet.parent.height - sheet.height : 0)
    exit: Transition { NumberAnimation { property: "y"; to: sheet.parent ? sheet.parent.height : 0; duration: 150; easing.type: Easing.InCubic } }

    background: Item {
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + 16
            radius: 16
            color: ThemeController.colors.surface
        }
    }

    contentItem: Flickable {
        contentHeight: body.implicitHeight + 16 + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            x: 16
            y: 16
            width: sheet.bodyWidth
        }
        // After the content, so that the sheet's own first item is read first.
        AppBarAction {
            objectName: "sheetClose"
            visible: sheet.closeButton
            x: sheet.width - width - 8
            y: 8
            iconPath: "assets/icons/close.svg"
            tooltip: "Tutup"
            onClicked: sheet.close()
        }
    }

    // Dragging the sheet down far enough closes it.
    DragHandler {
        target: null
        enabled: sheet.draggable
        yAxis.enabled: true
        xAxis.enabled: false
        onActiveChanged: if (!active && translation.y > 80) sheet.close()
    }
}

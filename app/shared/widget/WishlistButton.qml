import QtQuick
import Velmora

// Puts one library copy on the member's wishlist or takes it off: a bare bookmark icon, or with
// `label` an outlined button. The shown state follows the app-wide wishlist; a tap changes it at
// once, sends the request and has the wishlist reloaded.
Clickable {
    id: root

    // The library copy (its JSON map); its id is what the service gets.
    property var book
    // Or the copy's id alone, with the list (get(row) gives the map) and row its map is read
    // from when pressed: cards of a grid then convert no record while they scroll.
    property string bookId
    property var records: null
    property int row: -1
    // Asked before a removal, with the book: a function giving a bool, a promise of one, or a
    // task with then(); none lets the removal go on.
    property var onRemoveConfirm: null
    property color color: ThemeController.colors.primary
    property string label
    property string savedLabel
    // With a label: the widest the button may grow; the label is cut with an ellipsis beyond it.
    property real maxWidth: -1

    readonly property alias wishlist: wishToggle
    readonly property bool showing: wishToggle.isWishlist !== null && wishToggle.isWishlist !== undefined
                                    && wishToggle.loaded
    readonly property bool saved: wishToggle.saved
    readonly property bool labelled: label.length > 0

    implicitWidth: showing ? content.implicitWidth : 0
    implicitHeight: showing ? content.implicitHeight : 0

    WishlistToggle {
        id: wishToggle
        book: root.book
        bookId: root.bookId
    }

    // A reused card shows another book: no bounce of the last one's carries over.
    onBookIdChanged: {
        bounce.stop()
        content.scale = 1
    }

    // After the first frame, as the button's start-up asks.
    Component.onCompleted: Qt.callLater(wishToggle.start)

    function tap() {
        if (root.records && root.row >= 0) {
            const record = root.records.get(root.row)
            if (record.id === root.bookId)
                wishToggle.book = record
        }
        if (wishToggle.isWishlist === true && root.onRemoveConfirm) {
            answer(root.onRemoveConfirm(wishToggle.book), function (yes) {
                if (yes)
                    proceed()
            })
            return
        }
        proceed()
    }
    function answer(result, then) {
        if (result && typeof result.then === "function")
            result.then(function (value) { then(value === true) })
        else
            then(result === true)
    }
    function proceed() {
        wishToggle.flip()
        Qt.callLater(wishToggle.hitWishlistEndPoint)
        bounce.restart()
    }

    Item {
        id: content
        visible: root.showing
        anchors.centerIn: parent
        implicitWidth: root.labelled ? framed.implicitWidth : icon.width
        implicitHeight: root.labelled ? framed.implicitHeight : icon.height
        width: implicitWidth
        height: implicitHeight
        transformOrigin: Item.Center

        TintedIcon {
            id: icon
            visible: !root.labelled
            anchors.centerIn: parent
            icon: root.saved ? "assets/icons/bookmark-filled.svg" : "assets/icons/bookmark.svg"
            color: root.color
            size: 24
        }

        Loader {
            id: framed
            active: root.labelled
            anchors.fill: parent
            sourceComponent: Rectangle {
                implicitWidth: labelRow.implicitWidth + 24
                implicitHeight: labelRow.implicitHeight + 16
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: root.color
                Row {
                    id: labelRow
                    anchors.centerIn: parent
                    spacing: Dimens.spacingS
                    TintedIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: root.saved ? "assets/icons/bookmark-filled.svg"
                                         : "assets/icons/bookmark.svg"
                        color: root.color
                        size: 18
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.maxWidth > 0 ? Math.min(implicitWidth, root.maxWidth - 24 - 26)
                                                 : implicitWidth
                        text: root.saved && root.savedLabel.length > 0 ? root.savedLabel : root.label
                        color: root.color
                        font.pixelSize: Dimens.fontBodySmall
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }

    focusPolicy: showing ? Qt.StrongFocus : Qt.NoFocus
    Accessible.name: saved ? "Hapus dari wishlist" : "Tambah ke wishlist"
    Accessible.checkable: true
    Accessible.checked: saved
    onClicked: root.tap()

    // Shrink to 70 % and back, 100 ms each way.
    SequentialAnimation {
        id: bounce
        NumberAnimation {
            target: content; property: "scale"; to: 0.7; duration: 100
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0.42, 0, 1, 1, 1, 1]
        }
        NumberAnimation {
            target: content; property: "scale"; to: 1.0; duration: 100
            easing.type: Easing.BezierSpline; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }
    }
}

import QtQuick
import QtQuick.Controls
import Velmora

// Asks before a book leaves the wishlist. `ask(title)` opens it and gives a promise-like object
// whose then() hears true for "Hapus" and false for "Batal" or any other way of closing.
ModalPopup {
    id: dialog

    property string judul
    property var answerTo: null
    property bool yes: false

    title: "Hapus dari Wishlist"
    anchors.centerIn: Overlay.overlay
    width: Math.min(360, Overlay.overlay ? Overlay.overlay.width - 32 : 360)
    padding: Dimens.spacingL
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    background: Rectangle {
        radius: 12
        color: ThemeController.colors.surface
    }

    function ask(title) {
        // A question still open is answered no before the next one takes its place.
        settle()
        judul = title
        yes = false
        const waiter = { callbacks: [] }
        waiter.then = function (done) { waiter.callbacks.push(done) }
        answerTo = waiter
        open()
        return waiter
    }
    function settle() {
        const waiter = answerTo
        answerTo = null
        if (waiter)
            waiter.callbacks.forEach(function (done) { done(dialog.yes) })
    }

    onClosed: settle()
    onOpened: hapus.forceActiveFocus()

    Column {
        width: parent.width
        spacing: 0

        Text {
            objectName: "hapusWishlistText"
            width: parent.width
            textFormat: Text.StyledText
            text: "Apakah Anda yakin untuk menghapus <b>\"" + WidgetHelpers.escaped(dialog.judul)
                  + "\"</b> dari Wishlist?"
            font.pixelSize: Dimens.fontBody
            color: ThemeController.colors.textPrimary
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: "Apakah Anda yakin untuk menghapus \"" + dialog.judul + "\" dari Wishlist?"
        }
        Item { width: 1; height: Dimens.spacingL }
        AppButton {
            id: hapus
            objectName: "hapusWishlist"
            width: parent.width
            text: "Hapus"
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: {
                dialog.yes = true
                dialog.close()
            }
        }
        Item { width: 1; height: 8 }
        AppButton {
            objectName: "batalHapusWishlist"
            width: parent.width
            type: ButtonType.Outlined
            text: "Batal"
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: dialog.close()
        }
    }
}

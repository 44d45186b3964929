import QtQuick
import QtQuick.Layouts
import Velmora

// "Baca Buku" once the member holds the book, otherwise "Pinjam / Sewa Buku" (the options
// sheet); below, "Baca Sampel" and the wishlist button.
ColumnLayout {
    id: buttons

    property BookController controller
    // Only the copy that is on screen carries the object names the tests look for.
    property bool active: true

    spacing: Dimens.spacingM

    AppButton {
        objectName: buttons.active ? "bookMainButton" : ""
        Layout.fillWidth: true
        type: ButtonType.Elevated
        text: buttons.controller.diKoleksi ? "Baca Buku" : "Pinjam / Sewa Buku"
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: {
            if (buttons.controller.diKoleksi)
                buttons.controller.readBook()
            else
                buttons.controller.showOptions()
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Dimens.spacingM
        AppButton {
            objectName: buttons.active ? "bookSampleButton" : ""
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            type: ButtonType.Outlined
            text: "Baca Sampel"
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: buttons.controller.readSample()
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: Math.max(48, wishlist.implicitHeight)
            WishlistButton {
                id: wishlist
                objectName: buttons.active ? "bookWishlistButton" : ""
                anchors.centerIn: parent
                book: buttons.controller.wishlistBook
                color: ThemeController.colors.primary
                label: "Tambah Wishlist"
                savedLabel: "Di Wishlist"
                maxWidth: parent.width
                Accessible.role: Accessible.CheckBox
                Accessible.name: saved ? "Di Wishlist" : "Tambah Wishlist"
                Accessible.checked: saved
            }
        }
    }
}

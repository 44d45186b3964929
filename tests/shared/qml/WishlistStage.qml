import QtQuick
import Velmora

Rectangle {
    id: stage
    property bool dark: false
    property var book
    property string bookId
    property var records: null
    property bool confirmAnswer: true
    property bool withConfirm: false
    property int asked: 0
    readonly property alias button: button
    color: ThemeController.colors.background
    Component.onCompleted: ThemeController.setDark(dark)

    WishlistButton {
        id: button
        x: 20
        y: 20
        book: stage.book
        bookId: stage.bookId
        records: stage.records
        row: 0
        label: "Tambah Wishlist"
        savedLabel: "Di Wishlist"
        onRemoveConfirm: stage.withConfirm ? function () {
            stage.asked++
            return stage.confirmAnswer
        } : null
    }
}

import QtQuick
import QtQuick.Controls
import Velmora

// The app bar of the collection and offline readers: back, the search (not in a sample) and a
// menu of "Menuju halaman", "Terakhir Dibaca" and, where the reader reviews, "Beri Resensi".
// Hidden (height 0) in immersive mode.
AppBar {
    id: bar

    required property var reader
    required property ReaderActions commands
    property bool offersReview: false

    title: reader.bookTitle
    implicitHeight: reader.mode !== ReaderMode.Paging ? 0 : Dimens.appBarHeight
    clip: true
    visible: implicitHeight > 0
    Behavior on implicitHeight { NumberAnimation { duration: 150 } }

    ReaderBarAction {
        objectName: "readerSearch"
        visible: bar.reader.mode !== ReaderMode.Searching && !bar.reader.isSample
        command: bar.commands.search
        iconPath: "assets/icons/search.svg"
    }
    AppBarAction {
        objectName: "readerMenu"
        iconPath: "assets/icons/more-vert.svg"
        tooltip: "Menu"
        opens: menu
        onClicked: menu.open()

        Menu {
            id: menu
            objectName: "readerMenuList"
            y: parent.height
            // What a screen reader calls the menu.
            title: "Menu"
            // Raised above the page in both themes: the surface colour and an edge.
            background: Rectangle {
                implicitWidth: 200
                radius: 4
                color: ThemeController.colors.surface
                border.width: 1
                border.color: ThemeController.colors.textMuted
            }

            MenuItem {
                objectName: "menuGoToPage"
                text: "Menuju halaman"
                ClickSupport { showsFocusRing: false }
                Accessible.role: Accessible.MenuItem
                Accessible.name: text
                onTriggered: bar.reader.showPageSearchDialog()
            }
            MenuItem {
                objectName: "menuLastPage"
                text: "Terakhir Dibaca"
                ClickSupport { showsFocusRing: false }
                Accessible.role: Accessible.MenuItem
                Accessible.name: text
                onTriggered: bar.reader.goToLastPageSeen()
            }
            MenuItem {
                objectName: "menuReview"
                visible: bar.offersReview
                height: visible ? implicitHeight : 0
                text: "Beri Resensi"
                ClickSupport { showsFocusRing: false }
                Accessible.role: Accessible.MenuItem
                Accessible.name: text
                onTriggered: bar.reader.review()
            }
        }
    }
}

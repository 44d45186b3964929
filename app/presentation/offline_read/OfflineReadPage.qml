import QtQuick
import QtQuick.Controls
import Velmora

// "/offline-read": a book from this device's store, read without a connection. Its progress and
// stars stay on the device.
Page {
    id: page
    objectName: "offlineReadPage"

    property string routeName
    property var routeArguments
    readonly property OfflineReadController reader: Registry.find("OfflineReadController")

    // A screen reader announces the book being read.
    title: page.reader.bookTitle.length > 0 ? page.reader.bookTitle : "Pembaca buku"
    Accessible.name: title
    background: Rectangle { color: ThemeController.colors.background }

    header: ReaderMenuAppBar {
        objectName: "offlineReadAppBar"
        reader: page.reader
        commands: body.commands
    }

    Connections {
        target: page.reader
        function onPageSearchDialogRequested() { goToPage.open() }
    }

    ReaderBody {
        id: body
        anchors.fill: parent
        reader: page.reader
        showsDownload: false
        shortcutsEnabled: !goToPage.visible
    }

    ReadGoToPage {
        id: goToPage
        reader: page.reader
    }
}

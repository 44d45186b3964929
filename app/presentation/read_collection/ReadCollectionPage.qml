import QtQuick
import QtQuick.Controls
import Velmora

// "/read-collection": a book opened by the member's own copy. The window stays out of screen
// capture for as long as this screen exists.
Page {
    id: page
    objectName: "readCollectionPage"

    property string routeName
    property var routeArguments
    readonly property ReadCollectionController reader: Registry.find("ReadCollectionController")

    // A screen reader announces the book being read.
    title: page.reader.bookTitle.length > 0 ? page.reader.bookTitle : "Pembaca buku"
    Accessible.name: title
    background: Rectangle { color: ThemeController.colors.background }

    CaptureGuardScope {}

    header: ReaderMenuAppBar {
        objectName: "readCollectionAppBar"
        reader: page.reader
        commands: body.commands
        offersReview: true
    }

    Connections {
        target: page.reader
        function onPageSearchDialogRequested() { goToPage.open() }
        function onReviewDialogRequested() { reviewDialog.open() }
    }

    ReaderBody {
        id: body
        anchors.fill: parent
        reader: page.reader
        shortcutsEnabled: !goToPage.visible && !reviewDialog.visible
    }

    ReadGoToPage {
        id: goToPage
        title: "Masukan halaman buku"
        reader: page.reader
    }
    ReadReviewDialog {
        id: reviewDialog
        reader: page.reader
    }
}

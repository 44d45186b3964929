import QtQuick
import QtQuick.Controls
import Velmora

// "/read": a book the member holds, or a book's sample. The window stays out of screen capture
// for as long as this screen exists.
Page {
    id: page
    objectName: "readPage"

    property string routeName
    property var routeArguments
    readonly property ReadController reader: Registry.find("ReadController")
    readonly property bool popupOpen: goToPage.visible || reviewDialog.visible || starredSheet.visible
                                      || detailsSheet.visible

    // A screen reader announces the book being read.
    title: page.reader.bookTitle.length > 0 ? page.reader.bookTitle : "Pembaca buku"
    Accessible.name: title
    background: Rectangle { color: ThemeController.colors.background }

    CaptureGuardScope {}

    header: ReadAppBar {
        objectName: "readAppBar"
        reader: page.reader
        commands: body.commands
        showDetails: function () { detailsSheet.open() }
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
        shortcutsEnabled: !page.popupOpen
        showsBookHeader: false
        pageBackground: ThemeController.colors.background
        bottomBar: Component {
            ReadBottomBar {
                reader: page.reader
                onStarredPagesClicked: starredSheet.open()
            }
        }
    }

    ReadGoToPage {
        id: goToPage
        reader: page.reader
    }
    ReadReviewDialog {
        id: reviewDialog
        reader: page.reader
    }
    StarredPagesSheet {
        id: starredSheet
        reader: page.reader
    }
    BookDetailsSheet {
        id: detailsSheet
        reader: page.reader
    }
}

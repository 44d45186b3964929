import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
        showDetails: function () { detailsSheet.open() }
    }

    Connections {
        target: page.reader
        function onPageSearchDialogRequested() { goToPage.open() }
        function onReviewDialogRequested() { reviewDialog.open() }
        function onIsSearchOpenChanged() { if (!page.reader.isSearchOpen) shortcuts.takeFocus() }
    }

    ReaderShortcuts {
        id: shortcuts
        anchors.fill: parent
        reader: page.reader
        shortcutsEnabled: !page.popupOpen
        focus: true

        ContentFrame {
            anchors.fill: parent
            maxWidth: 1000

            ColumnLayout {
                width: parent.width
                height: parent.height
                spacing: 0

                Loader {
                    objectName: "searchStrip"
                    Layout.fillWidth: true
                    active: page.reader.isSearchOpen
                    visible: active
                    sourceComponent: SearchToolbar {
                        pdfViewerController: page.reader.pdfViewerController
                        actionHandler: function (word) { page.reader.onSearchAction(word) }
                    }
                }

                ReaderPageArea {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    reader: page.reader
                    afterTap: function () { if (!page.reader.isSearchOpen) shortcuts.takeFocus() }
                }

                // The bottom bar: starred pages and the page indicator.
                Rectangle {
                    Layout.fillWidth: true
                    // Animated through a plain property: a Behavior cannot sit on an attached one.
                    property real barHeight: page.reader.isImmersive ? 0 : Dimens.appBarHeight
                    Behavior on barHeight { NumberAnimation { duration: 150 } }
                    Layout.preferredHeight: barHeight
                    visible: barHeight > 0
                    clip: true
                    color: ThemeController.colors.surface

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: ThemeController.colors.border
                    }
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: Dimens.spacingS
                        anchors.rightMargin: Dimens.spacingL

                        AppBarAction {
                            objectName: "starredPages"
                            iconPath: "assets/icons/bookmarks.svg"
                            tooltip: "Halaman Bertanda"
                            onClicked: starredSheet.open()
                        }
                        Label {
                            objectName: "pageIndicator"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: page.reader.documentPageCount > 0
                                  ? page.reader.currentPage + " / " + page.reader.documentPageCount
                                  : String(page.reader.currentPage)
                            color: ThemeController.colors.textPrimary
                            font.pixelSize: Dimens.fontBody
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Halaman " + text
                        }
                        Item { Layout.preferredWidth: 22 }
                    }
                }
            }
        }
    }

    ReadGoToPage {
        id: goToPage
        reader: page.reader
        onClosed: shortcuts.takeFocus()
    }
    ReadReviewDialog {
        id: reviewDialog
        reader: page.reader
        onClosed: shortcuts.takeFocus()
    }
    StarredPagesSheet {
        id: starredSheet
        reader: page.reader
        onClosed: shortcuts.takeFocus()
    }
    BookDetailsSheet {
        id: detailsSheet
        reader: page.reader
        onClosed: shortcuts.takeFocus()
    }
}

import QtQuick
import Velmora

// The keyboard around a reader's content. Page keys work only while the layer itself holds the
// focus (a text field inside keeps its own keys); Ctrl+F (Command+F on macOS) and Escape work
// anywhere inside, the search field included.
FocusScope {
    id: layer

    required property var reader
    // Off while a dialog or sheet of the reader is open, so Escape closes that first.
    property bool shortcutsEnabled: true
    readonly property var viewer: reader.pdfViewerController

    function onNextPage() { viewer.nextPage() }
    function onPreviousPage() { viewer.previousPage() }
    function onFirstPage() { viewer.firstPage() }
    function onLastPage() { viewer.lastPage() }
    function onOpenSearch() { reader.openSearch() }
    function onEscape() { reader.escape() }

    // Takes the focus back for the page keys (after a tap on the page, a closed dialog).
    function takeFocus() { pageKeys.forceActiveFocus() }

    Item {
        id: pageKeys
        objectName: "readerKeys"
        anchors.fill: parent
        focus: true
        Accessible.role: Accessible.Pane
        Accessible.name: "Halaman buku"

        Keys.onPressed: function (event) {
            if (!pageKeys.activeFocus)
                return
            switch (event.key) {
            case Qt.Key_Right:
            case Qt.Key_PageDown:
            case Qt.Key_Space:
                layer.onNextPage()
                break
            case Qt.Key_Left:
            case Qt.Key_PageUp:
                layer.onPreviousPage()
                break
            case Qt.Key_Home:
                layer.onFirstPage()
                break
            case Qt.Key_End:
                layer.onLastPage()
                break
            default:
                return
            }
            event.accepted = true
        }
    }

    Shortcut {
        sequences: [StandardKey.Find]
        enabled: layer.shortcutsEnabled
        autoRepeat: true
        onActivated: layer.onOpenSearch()
    }
    Shortcut {
        sequence: "Escape"
        enabled: layer.shortcutsEnabled
        autoRepeat: true
        onActivated: {
            layer.onEscape()
            if (layer.reader.mode !== ReaderMode.Searching)
                layer.takeFocus()
        }
    }
}

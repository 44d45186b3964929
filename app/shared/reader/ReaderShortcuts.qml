import QtQuick
import Velmora

// The keyboard around a reader's content: the reader's commands with their keys. Page keys work
// only while the layer itself holds the focus (a text field inside keeps its own keys); Ctrl+F
// (Command+F on macOS), the zoom keys and Escape work anywhere inside, the search field included.
FocusScope {
    id: layer

    required property var reader
    // Off while a dialog or sheet of the reader is open, so Escape closes that first.
    property bool shortcutsEnabled: true
    // The page view the zoom and scroll commands act on.
    property PdfPageView pageView: null
    // A reader under the page on top is disabled: it hears no keys.
    readonly property bool keysLive: shortcutsEnabled && enabled && visible

    readonly property ReaderActions commands: ReaderActions {
        reader: layer.reader
        view: layer.pageView
        keysLive: layer.keysLive
        // The focus is back on the page while a closed sheet still fades out.
        pageKeysLive: layer.enabled && layer.visible && pageKeys.activeFocus
    }

    // Takes the focus back for the page keys (after a tap on the page, a closed dialog).
    function takeFocus() { pageKeys.forceActiveFocus() }

    Item {
        id: pageKeys
        objectName: "readerKeys"
        anchors.fill: parent
        focus: true
        Accessible.role: Accessible.Pane
        Accessible.name: "Halaman buku"
    }

    Connections {
        target: layer.commands.leave
        function onTriggered() {
            if (layer.reader.mode !== ReaderMode.Searching)
                layer.takeFocus()
        }
    }
}

import QtQuick
import QtQuick.Controls
import Velmora

// A reader's commands, each shared by its keys and its bar button: what it does, when it is
// available and its tooltip (the text).
QtObject {
    id: commands

    required property var reader
    // The page view the zoom and scroll commands act on.
    property PdfPageView view: null
    // The reader is on top and none of its dialogs or sheets is open.
    property bool keysLive: true
    // ... and the page itself holds the focus: a field or a focused button keeps the arrows,
    // Space, Home and End.
    property bool pageKeysLive: true
    // The page keys are held back by `pageKeysLive` alone: in the window's context a popup on
    // its way out would still take them, after the page has the focus back.
    readonly property int pageKeysContext: Qt.ApplicationShortcut

    readonly property var viewer: reader.pdfViewerController
    readonly property bool ready: viewer.status === PdfViewerController.Ready
    readonly property int page: viewer.currentPage
    // A sample ends at its page limit.
    readonly property int lastPageNumber: reader.isSample
                                          ? Math.min(reader.samplePageLimit, viewer.pageCount)
                                          : viewer.pageCount

    readonly property KeyAction nextPage: KeyAction {
        text: "Halaman berikutnya"
        keys: ["Right", "PgDown", "Space"]
        keysLive: commands.pageKeysLive
        keysContext: commands.pageKeysContext
        enabled: commands.ready && commands.page < commands.lastPageNumber
        onTriggered: commands.viewer.nextPage()
    }
    readonly property KeyAction previousPage: KeyAction {
        text: "Halaman sebelumnya"
        keys: ["Left", "PgUp", "Shift+Space"]
        keysLive: commands.pageKeysLive
        keysContext: commands.pageKeysContext
        enabled: commands.ready && commands.page > 1
        onTriggered: commands.viewer.previousPage()
    }
    readonly property KeyAction firstPage: KeyAction {
        text: "Halaman pertama"
        keys: ["Home"]
        keysLive: commands.pageKeysLive
        keysContext: commands.pageKeysContext
        enabled: commands.ready && commands.page > 1
        onTriggered: commands.viewer.firstPage()
    }
    readonly property KeyAction lastPage: KeyAction {
        text: "Halaman terakhir"
        keys: ["End"]
        keysLive: commands.pageKeysLive
        keysContext: commands.pageKeysContext
        enabled: commands.ready && commands.page < commands.lastPageNumber
        onTriggered: commands.viewer.jumpToPage(commands.lastPageNumber)
    }
    // Ctrl+F opens the search in a sample too; only the bar's button is hidden there.
    readonly property KeyAction search: KeyAction {
        text: "Cari dalam buku"
        keys: [StandardKey.Find]
        keysLive: commands.keysLive
        onTriggered: commands.reader.openSearch()
    }
    // Leaves the search or the full-page mode; works from the search field too.
    readonly property KeyAction leave: KeyAction {
        text: "Kembali"
        keys: ["Escape"]
        keysLive: commands.keysLive
        onTriggered: commands.reader.escape()
    }
    readonly property PdfZoomActions zoom: PdfZoomActions {
        view: commands.view
        keysLive: commands.keysLive
        scrollKeysLive: commands.pageKeysLive
        scrollKeysContext: commands.pageKeysContext
    }
}

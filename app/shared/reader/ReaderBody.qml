import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The body of every reader inside the reader keyboard layer: the search strip or the book's
// header, the page area and the bottom bar, at most 1000 wide.
ReaderShortcuts {
    id: body

    // Off for the offline reader: it decrypts, it downloads nothing.
    property bool showsDownload: true
    // The online reader shows the book in its app bar instead.
    property bool showsBookHeader: true
    property color pageBackground: ThemeController.colors.surface
    // The bar under the page (it exposes `barHeight`); the star bar unless a reader has its own.
    property Component bottomBar: Component {
        ReaderStarBar {
            reader: body.reader
        }
    }

    focus: true
    pageView: pageArea.view
    readonly property bool searching: body.reader.mode === ReaderMode.Searching

    // The page keys work the moment the reader is shown (and shown again after another page),
    // and whenever the focus falls back to no control: a menu, sheet or dialog closed.
    function takeFocusUnlessSearching() {
        if (body.visible && !body.searching)
            body.takeFocus()
    }
    // Unless a popup that closed gave the focus back to the command that opened it meanwhile.
    function takeFallenFocus() {
        const item = body.Window.activeFocusItem
        if (item === null || item === body.Window.contentItem)
            body.takeFocusUnlessSearching()
    }
    Component.onCompleted: Qt.callLater(body.takeFocusUnlessSearching)
    onVisibleChanged: if (visible) Qt.callLater(body.takeFocusUnlessSearching)
    Connections {
        target: body.Window.window
        enabled: body.visible
        function onActiveFocusItemChanged() {
            const item = body.Window.activeFocusItem
            if (item === null || item === body.Window.contentItem)
                Qt.callLater(body.takeFallenFocus)
        }
    }

    onSearchingChanged: if (!searching) body.takeFocus()

    // What a screen reader hears of the reading, once for each change: the page reached (by a
    // zone, a key, a typed or a starred page), the zoom once it rests (a pinch changes it on every
    // frame) and a search that found nothing. Orca speaks none of the labels that show them: a
    // new name alone is never spoken.
    SpokenNotice {
        id: spoken
        objectName: "readerSpoken"
    }
    Connections {
        target: body.reader.pdfViewerController
        function onCurrentPageChanged() {
            const viewer = body.reader.pdfViewerController
            if (viewer.currentPage < 1)
                return
            spoken.say(viewer.pageCount > 0
                       ? "Halaman " + viewer.currentPage + " dari " + viewer.pageCount
                       : "Halaman " + viewer.currentPage)
        }
    }
    // The zoom last spoken, in percent of the fitted page.
    property int spokenZoom: 100
    Connections {
        target: pageArea.view
        function onZoomChanged() { zoomRest.restart() }
    }
    Timer {
        id: zoomRest
        interval: 300
        onTriggered: {
            const percent = Math.round(pageArea.view.zoom * 100)
            if (percent === body.spokenZoom)
                return
            body.spokenZoom = percent
            spoken.say("Perbesaran " + percent + "%")
        }
    }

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
                active: body.searching
                visible: active
                sourceComponent: SearchToolbar {
                    pdfViewerController: body.reader.pdfViewerController
                    actionHandler: function (word) {
                        if (word === "noResultFound")
                            spoken.say("Kata tidak ditemukan")
                        body.reader.onSearchAction(word)
                    }
                }
            }
            ReaderBookHeader {
                objectName: "bookHeader"
                Layout.fillWidth: true
                visible: body.showsBookHeader && body.reader.mode === ReaderMode.Paging
                reader: body.reader
            }
            ReaderPageArea {
                id: pageArea
                Layout.fillWidth: true
                Layout.fillHeight: true
                reader: body.reader
                pageBackground: body.pageBackground
                showsDownload: body.showsDownload
                afterTap: function () { if (!body.searching) body.takeFocus() }
            }
            Loader {
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.barHeight : 0
                sourceComponent: body.bottomBar
            }
        }
    }
}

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
                    actionHandler: function (word) { body.reader.onSearchAction(word) }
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

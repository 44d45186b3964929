import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The body of the collection and offline readers inside the reader keyboard layer: the search
// strip or the book's header, the page area and the star bar, at most 1000 wide.
ReaderShortcuts {
    id: body

    // Off for the offline reader: it decrypts, it downloads nothing.
    property bool showsDownload: true

    focus: true

    Connections {
        target: body.reader
        function onIsSearchOpenChanged() { if (!body.reader.isSearchOpen) body.takeFocus() }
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
                active: body.reader.isSearchOpen
                visible: active
                sourceComponent: SearchToolbar {
                    pdfViewerController: body.reader.pdfViewerController
                    actionHandler: function (word) { body.reader.onSearchAction(word) }
                }
            }
            ReaderBookHeader {
                objectName: "bookHeader"
                Layout.fillWidth: true
                visible: !body.reader.isSearchOpen && !body.reader.isImmersive
                reader: body.reader
            }
            ReaderPageArea {
                Layout.fillWidth: true
                Layout.fillHeight: true
                reader: body.reader
                pageBackground: ThemeController.colors.surface
                showsDownload: body.showsDownload
                afterTap: function () { if (!body.reader.isSearchOpen) body.takeFocus() }
            }
            ReaderStarBar {
                Layout.fillWidth: true
                Layout.preferredHeight: barHeight
                reader: body.reader
            }
        }
    }
}

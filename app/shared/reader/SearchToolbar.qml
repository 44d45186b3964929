import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The strip in which the member searches the open document. It tells its reader what happened
// through one action word: "onChanged", "Cancel Search", "Clear Text", "Previous Instance",
// "Next Instance" or "noResultFound".
Rectangle {
    id: strip
    objectName: "searchToolbar"

    required property PdfViewerController pdfViewerController
    property var actionHandler: function (word) {}

    property bool isSearching: false
    property PdfSearchResult searchResult: null
    property bool notFoundSent: false
    readonly property alias input: input
    readonly property bool hasHit: searchResult !== null && searchResult.hasResult

    implicitHeight: Dimens.appBarHeight
    color: ThemeController.colors.surface

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ThemeController.colors.border
    }

    function clearResult() {
        strip.searchResult = null
        pdfViewerController.clearSearch()
    }

    // An empty submit searches too: it finds nothing, and the member is told so.
    function submit() {
        strip.isSearching = true
        strip.notFoundSent = false
        strip.searchResult = pdfViewerController.searchText(input.text)
        strip.checkNotFound()
    }

    function checkNotFound() {
        const result = strip.searchResult
        if (result && !result.hasResult && result.isCompleted && !strip.notFoundSent) {
            strip.notFoundSent = true
            strip.actionHandler("noResultFound")
        }
    }

    Connections {
        target: strip.searchResult
        function onChanged() { strip.checkNotFound() }
    }

    Component.onCompleted: input.forceActiveFocus()

    // The hit reached, spoken once the search has ended and again on each move to another hit.
    SpokenNotice {
        objectName: "searchSpoken"
        text: strip.hasHit && strip.searchResult.isCompleted
              ? "Hasil " + strip.searchResult.currentIndex + " dari " + strip.searchResult.totalCount
              : ""
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Dimens.spacingS
        anchors.rightMargin: Dimens.spacingS
        spacing: Dimens.spacingS

        AppBarAction {
            objectName: "searchBack"
            iconPath: "assets/icons/chevron-left.svg"
            Accessible.name: "Tutup pencarian"
            onClicked: {
                strip.actionHandler("Cancel Search")
                strip.isSearching = false
                input.text = ""
                strip.clearResult()
            }
        }

        TextField {
            id: input
            objectName: "searchInput"
            Layout.fillWidth: true
            placeholderText: "Pencarian..."
            background: null
            selectByMouse: false
            inputMethodHints: Qt.ImhNoPredictiveText
            color: ThemeController.colors.textPrimary
            placeholderTextColor: ThemeController.colors.textMuted
            font.pixelSize: Dimens.fontBody
            Accessible.role: Accessible.EditableText
            Accessible.name: "Pencarian"
            onTextEdited: if (text.length > 0) strip.actionHandler("onChanged")
            onAccepted: strip.submit()
        }

        AppBarAction {
            objectName: "searchClear"
            visible: input.text.length > 0
            iconPath: "assets/icons/close.svg"
            tooltip: "Hapus Teks"
            onClicked: {
                input.text = ""
                strip.clearResult()
                strip.pdfViewerController.clearSelection()
                strip.isSearching = false
                input.forceActiveFocus()
                strip.actionHandler("Clear Text")
            }
        }

        Spinner {
            visible: strip.isSearching && strip.searchResult !== null && !strip.searchResult.isCompleted
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            color: ThemeController.colors.primary
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Mencari"
        }

        Label {
            objectName: "searchCount"
            visible: strip.hasHit
            text: strip.hasHit ? strip.searchResult.currentIndex + " / " + strip.searchResult.totalCount : ""
            color: ThemeController.colors.textSecondary
            font.pixelSize: Dimens.fontBody
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        AppBarAction {
            objectName: "searchPrevious"
            visible: strip.hasHit
            iconPath: "assets/icons/chevron-left.svg"
            tooltip: "Sebelumnya"
            onClicked: {
                strip.searchResult.previousInstance()
                strip.actionHandler("Previous Instance")
            }
        }

        AppBarAction {
            objectName: "searchNext"
            visible: strip.hasHit
            iconPath: "assets/icons/chevron-right.svg"
            tooltip: "Selanjutnya"
            onClicked: {
                strip.pdfViewerController.clearSelection()
                strip.searchResult.nextInstance()
                strip.actionHandler("Next Instance")
            }
        }
    }
}

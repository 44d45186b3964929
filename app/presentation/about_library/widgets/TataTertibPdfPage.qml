import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The rules document under its own app bar, in the shared PDF page view: continuous vertical
// pages 4 apart, zoom from 1 to 3 by Ctrl+wheel, a pinch or the zoom keys. Back returns to the
// library page.
Page {
    id: pdfPage

    required property AboutLibraryController controller
    signal closed()

    background: Rectangle { color: ThemeController.colors.background }
    header: AppBar {
        title: "Tata Tertib"
        backAction: function () { pdfPage.closed() }
    }
    Keys.onEscapePressed: closed()
    Component.onCompleted: {
        forceActiveFocus()
        showDocument()
    }

    // Once the fetch has answered with bytes. (Until then they reach JavaScript as a detached
    // buffer whose every read throws, so they are not looked at.)
    function showDocument() {
        if (!pdfPage.controller.dokumenLoading && !pdfPage.controller.dokumenGagal)
            viewer.load(pdfPage.controller.dokumen)
    }

    PdfViewerController { id: viewer }
    // The zoom keys as in the readers; the arrows scroll while the page holds the focus.
    PdfZoomActions {
        view: pdfView
        keysLive: pdfPage.enabled && pdfPage.visible
        scrollKeysLive: keysLive && pdfPage.activeFocus
    }
    Connections {
        target: pdfPage.controller
        function onDokumenChanged() { pdfPage.showDocument() }
    }

    PdfPageView {
        id: pdfView
        objectName: "tataTertibView"
        anchors.fill: parent
        controller: viewer
        layout: PdfPageView.Continuous
        spacing: Dimens.spacingXs
        maxZoom: 3
        backgroundColor: ThemeController.colors.surfaceAlt
        visible: viewer.status === PdfViewerController.Ready
        Accessible.role: Accessible.Document
        Accessible.name: "Tata Tertib"
    }
    Spinner {
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: pdfPage.controller.dokumenLoading || viewer.status === PdfViewerController.Loading
        running: visible
        color: ThemeController.colors.primary
    }
    // The view's own failure display: the document could not be fetched or read.
    Text {
        objectName: "tataTertibGagal"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: pdfPage.controller.dokumenGagal || viewer.status === PdfViewerController.Failed
        text: viewer.status === PdfViewerController.Failed && viewer.errorText.length > 0
              ? viewer.errorText : "Dokumen tidak dapat dimuat."
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textSecondary
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The rules document under its own app bar; back returns to the library page.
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
    Component.onCompleted: forceActiveFocus()

    TataTertibDocumentView {
        anchors.fill: parent
        dokumen: pdfPage.controller.dokumen
        loading: pdfPage.controller.dokumenLoading
        gagal: pdfPage.controller.dokumenGagal
    }
}

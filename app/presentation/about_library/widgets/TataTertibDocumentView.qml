import QtQuick
import QtQuick.Controls
import Velmora

// Placeholder for the shared PDF page view (continuous vertical pages): until that view is part
// of the application this shows whether the document's bytes arrived.
Item {
    id: view

    property var dokumen
    property bool loading: false
    property bool gagal: false

    Spinner {
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: view.loading
        running: visible
        color: ThemeController.colors.primary
    }
    Text {
        objectName: "tataTertibStatus"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: !view.loading
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textSecondary
        text: view.gagal ? "Dokumen tidak dapat dimuat."
                         : "Dokumen tata tertib siap (" + (view.dokumen ? view.dokumen.byteLength : 0) + " byte)."
    }
}

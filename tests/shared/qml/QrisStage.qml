import QtQuick
import QtQuick.Layouts
import Velmora

// The payment QR of a top-up in the chosen theme, filling a column as the top-up screen places it.
GalleryPage {
    id: stage
    property string qrSource
    ColumnLayout {
        objectName: "qrColumn"
        width: parent.width
        QrisView {
            Layout.fillWidth: true
            available: true
            source: stage.qrSource
        }
    }
}

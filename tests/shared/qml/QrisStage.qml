import QtQuick
import Velmora

// The payment QR of a top-up in the chosen theme.
GalleryPage {
    id: stage
    property string qrSource
    QrisView {
        available: true
        source: stage.qrSource
    }
}

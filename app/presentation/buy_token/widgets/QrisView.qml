import QtQuick
import QtQuick.Layouts
import Velmora

// "Scan QRIS untuk membayar" above the QR code in a bordered box, or "QR tidak tersedia".
ColumnLayout {
    id: view
    property bool available
    property string source
    // The total it pays, said with the code.
    property string harga

    spacing: Dimens.spacingM
    // Filling the width, the texts let the view fill it too: a layout of fixed-size items alone
    // is no wider than they are, and the box would then stand at the left edge.
    AppHeading {
        objectName: "qrHeading"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Scan QRIS untuk membayar"
        font.pixelSize: Dimens.fontSubtitle
        font.weight: Font.DemiBold
    }
    Rectangle {
        objectName: "qrBox"
        Layout.alignment: Qt.AlignHCenter
        visible: view.available
        width: 200 + 2 * Dimens.spacingS
        height: width
        radius: Dimens.radiusS
        // A code is scanned dark on light: the box is white in both themes, like the image.
        color: "white"
        border.width: 1
        border.color: ThemeController.colors.border
        Image {
            objectName: "qrImage"
            anchors.centerIn: parent
            width: 200
            height: 200
            source: view.available ? view.source : ""
            sourceSize: Qt.size(200, 200)
            smooth: false
            cache: false
            Accessible.role: Accessible.Graphic
            Accessible.name: "Kode QRIS untuk membayar " + view.harga
        }
    }
    AppText {
        objectName: "qrMissing"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        visible: !view.available
        text: "QR tidak tersedia"
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textMuted
    }
}

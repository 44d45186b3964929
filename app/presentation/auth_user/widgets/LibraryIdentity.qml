import QtQuick
import QtQuick.Layouts
import Velmora

// The chosen library on the sign-in page: its logo in a circle above its name.
ColumnLayout {
    id: root

    property string nama
    property string logoUrl

    spacing: Dimens.spacingM

    RoundLogo {
        objectName: "logoPerpustakaan"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 96
        Layout.preferredHeight: 96
        source: root.logoUrl
        fallbackMargin: 16
    }
    Text {
        objectName: "namaPerpustakaan"
        Layout.fillWidth: true
        Layout.leftMargin: Dimens.spacingXl
        Layout.rightMargin: Dimens.spacingXl
        textFormat: Text.PlainText
        text: root.nama
        font.pixelSize: Dimens.fontTitle
        font.bold: true
        color: ThemeController.colors.textPrimary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}

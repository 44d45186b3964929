import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The virtual account: its bank, the number with a copy button, and how to pay.
ColumnLayout {
    id: view
    property string heading
    property string number
    signal copy

    spacing: Dimens.spacingS
    AppHeading {
        objectName: "vaHeading"
        text: view.heading
        font.weight: Font.DemiBold
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 56
        radius: Dimens.radiusM
        color: ThemeController.translucent(ThemeController.colors.primary, 0.08)
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Dimens.spacingL
            anchors.rightMargin: Dimens.spacingS
            AppText {
                objectName: "vaNumber"
                Layout.fillWidth: true
                text: view.number
                font.pixelSize: Dimens.fontHeadline
                font.weight: Font.Bold
                color: ThemeController.colors.textPrimary
            }
            AppBarAction {
                objectName: "copyVa"
                iconPath: "assets/icons/copy.svg"
                tooltip: "Salin nomor VA"
                onClicked: view.copy()
            }
        }
    }
    AppText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "Transfer tepat sejumlah total ke nomor VA di atas."
        font.pixelSize: Dimens.fontCaption
        color: ThemeController.colors.textSecondary
    }
}

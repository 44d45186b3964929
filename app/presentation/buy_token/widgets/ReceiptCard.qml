import QtQuick
import QtQuick.Layouts
import Velmora

// The total to pay and the tokens the order brings.
Rectangle {
    id: card
    property string harga
    property string jumlahToken

    implicitHeight: column.implicitHeight + 2 * Dimens.spacingL
    radius: Dimens.radiusM
    color: ThemeController.colors.surface
    border.width: 1
    border.color: ThemeController.colors.border

    ColumnLayout {
        id: column
        x: Dimens.spacingL
        y: Dimens.spacingL
        width: parent.width - 2 * Dimens.spacingL
        spacing: Dimens.spacingS
        // The label and the amount read as one line; the amount alone has no node.
        AppText {
            objectName: "totalLine"
            text: "Total Pembayaran"
            font.pixelSize: Dimens.fontCaption
            color: ThemeController.colors.textSecondary
            Accessible.name: text + " " + card.harga
        }
        Text {
            objectName: "totalHarga"
            text: card.harga
            font.pixelSize: 28
            font.weight: Font.Bold
            color: ThemeController.colors.textPrimary
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: ThemeController.colors.border }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Dimens.spacingS
            TintedIcon { icon: "assets/icons/coin.svg"; color: ThemeController.colors.primary; size: 20 }
            AppText {
                objectName: "tokenLine"
                text: "Anda akan menerima "
                Accessible.name: text + card.jumlahToken
            }
            Text {
                objectName: "jumlahToken"
                text: card.jumlahToken
                font.pixelSize: Dimens.fontBody
                font.weight: Font.Bold
                color: ThemeController.colors.primary
            }
        }
    }
}

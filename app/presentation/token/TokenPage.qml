import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/token": the balance, voucher redemption, the way to buy tokens and where vouchers come from.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property TokenController controller: Registry.find("TokenController")

    background: Rectangle { color: ThemeController.colors.background }
    title: "Isi Token"
    Accessible.name: title
    header: AppBar { title: page.title }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: frame.height + Dimens.spacingXxl
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ContentFrame {
            id: frame
            width: flick.width
            height: column.implicitHeight + Dimens.spacingXl
            maxWidth: 640

            ColumnLayout {
                id: column
                x: ResponsiveHelper.horizontalPadding
                y: Dimens.spacingXl
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                spacing: Dimens.spacingL

                Text {
                    objectName: "saldoLine"
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.StyledText
                    text: "Token Velmora Anda " + (page.controller.saldo.length > 0
                          ? "<b><font color=\"" + ThemeController.colors.primary + "\">"
                            + WidgetHelpers.escaped(page.controller.saldo) + "</font></b>" : "")
                    font.pixelSize: Dimens.fontSubtitle
                    color: ThemeController.colors.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Token Velmora Anda " + page.controller.saldo
                }
                Image {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 200 * (implicitWidth > 0 ? implicitHeight / implicitWidth : 0.75)
                    source: "qrc:/assets/illustrations/token.svg"
                    sourceSize.width: 400
                    fillMode: Image.PreserveAspectFit
                    Accessible.ignored: true
                }
                AppHeading {
                    objectName: "tokenHeading"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Tambah Token Velmora"
                    font.pixelSize: Dimens.fontTitle
                }
                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "Redeem voucher Anda sekarang untuk menyewa buku-buku favorit Anda."
                    font.pixelSize: Dimens.fontBody
                    color: ThemeController.colors.textSecondary
                }
                AppTextField {
                    objectName: "voucherField"
                    Layout.fillWidth: true
                    label: "Kode Voucher"
                    text: page.controller.voucherText
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "Kode Voucher"
                    onChanged: (value) => page.controller.onChanged(value)
                    onSubmitted: (value) => page.controller.submit(value)
                    onTapOutside: input.focus = false
                }
                AppButton {
                    objectName: "redeemButton"
                    Layout.fillWidth: true
                    text: "Redeem Voucher"
                    buttonState: page.controller.redeemState
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: page.controller.redeemNow()
                }
                AppButton {
                    objectName: "buyButton"
                    Layout.fillWidth: true
                    type: ButtonType.Outlined
                    text: "Beli Token dengan Uang"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: page.controller.bukaPembelian()
                }
                TextLink {
                    objectName: "voucherInfoLink"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Bagaimana cara mendapatkan Voucher?"
                    onClicked: infoSheet.open()
                }
            }
        }
    }

    TokenInfoSheet {
        id: infoSheet
        objectName: "voucherSheet"
        controller: page.controller
    }
}

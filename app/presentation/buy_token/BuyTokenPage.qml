import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/buy-token": the balance, the token packages and a custom number of tokens; a choice of
// payment method creates the order and opens the payment screen.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property BuyTokenController controller: Registry.find("BuyTokenController")
    // What the method sheet's choice buys: a package index, or -1 for the custom amount.
    property int pendingPaket: -1

    background: Rectangle { color: ThemeController.colors.background }
    title: "Beli Token"
    Accessible.name: title
    header: AppBar { title: page.title }

    function openMethods(paketIndex) {
        page.pendingPaket = paketIndex
        methodSheet.open()
    }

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

                Rectangle {
                    objectName: "balanceCard"
                    Layout.fillWidth: true
                    implicitHeight: 72
                    radius: Dimens.radiusM
                    color: ThemeController.colors.surface
                    border.width: 1
                    border.color: ThemeController.colors.border
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: Dimens.spacingL
                        spacing: Dimens.spacingM
                        TintedIcon { icon: "assets/icons/wallet.svg"; color: ThemeController.colors.primary; size: 32 }
                        // The label and the balance read as one line; the balance alone has no node.
                        AppText {
                            objectName: "saldoLabel"
                            Layout.fillWidth: true
                            text: "Saldo Token Anda"
                            color: ThemeController.colors.textSecondary
                            Accessible.name: text + " " + page.controller.saldo
                        }
                        Text {
                            objectName: "saldo"
                            textFormat: Text.PlainText
                            text: page.controller.saldo
                            font.pixelSize: Dimens.fontHeadline
                            font.weight: Font.Bold
                            color: ThemeController.colors.primary
                        }
                    }
                }

                AppHeading {
                    text: "Pilih Paket"
                    font.pixelSize: Dimens.fontSubtitle
                    font.weight: Font.DemiBold
                }
                Spinner {
                    Layout.alignment: Qt.AlignHCenter
                    width: 28
                    height: 28
                    visible: page.controller.isLoading
                    running: visible
                    color: ThemeController.colors.primary
                }
                AppText {
                    visible: !page.controller.isLoading && page.controller.paket.count === 0
                    text: "Belum ada paket tersedia"
                    font.pixelSize: Dimens.fontBody
                    color: ThemeController.colors.textMuted
                }
                Repeater {
                    model: page.controller.isLoading ? null : page.controller.paket
                    PaketCard {
                        required property int index
                        required token
                        required berlaku
                        required harga
                        objectName: "paket" + index
                        Layout.fillWidth: true
                        // Still the chosen one once the sheet is closed without a method.
                        chosen: page.pendingPaket === index
                        onActivated: page.openMethods(index)
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Dimens.spacingM
                    Rectangle { Layout.fillWidth: true; height: 1; color: ThemeController.colors.border }
                    AppText { text: "atau"; font.pixelSize: Dimens.fontCaption; color: ThemeController.colors.textMuted }
                    Rectangle { Layout.fillWidth: true; height: 1; color: ThemeController.colors.border }
                }

                Rectangle {
                    objectName: "customCard"
                    Layout.fillWidth: true
                    implicitHeight: customColumn.implicitHeight + 2 * Dimens.spacingL
                    radius: Dimens.radiusM
                    color: ThemeController.colors.surface
                    border.width: 1
                    border.color: ThemeController.colors.border
                    ColumnLayout {
                        id: customColumn
                        x: Dimens.spacingL
                        y: Dimens.spacingL
                        width: parent.width - 2 * Dimens.spacingL
                        spacing: Dimens.spacingM
                        AppText {
                            text: "Jumlah Token Yang Akan Dibeli"
                            font.pixelSize: Dimens.fontBody
                            font.weight: Font.DemiBold
                            color: ThemeController.colors.textPrimary
                        }
                        AppTextField {
                            id: customField
                            objectName: "customField"
                            Layout.fillWidth: true
                            keyboardType: Qt.ImhDigitsOnly
                            isError: page.controller.customError.length > 0
                            errorText: page.controller.customError
                            Accessible.role: Accessible.EditableText
                            Accessible.name: "Jumlah token"
                            onChanged: (value) => page.controller.setCustomText(value)
                            suffixIcon: Component {
                                Text {
                                    text: "token"
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: Dimens.fontBody
                                    color: ThemeController.colors.textSecondary
                                }
                            }
                            Text {
                                // The hint while the field is empty.
                                x: 20
                                anchors.verticalCenter: parent.verticalCenter
                                visible: customField.text.length === 0
                                text: "0"
                                font.pixelSize: Dimens.fontSubtitle
                                color: ThemeController.colors.textMuted
                            }
                        }
                        Text {
                            objectName: "customHarga"
                            textFormat: Text.StyledText
                            text: "Harga <b><font color=\"" + ThemeController.colors.primary + "\">"
                                  + page.controller.customHarga + "</font></b>"
                            font.pixelSize: Dimens.fontBody
                            color: ThemeController.colors.textPrimary
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Harga " + page.controller.customHarga
                        }
                        AppButton {
                            objectName: "chooseMethod"
                            Layout.fillWidth: true
                            text: "Pilih Metode Pembayaran"
                            buttonState: page.controller.canChooseMethod ? ButtonState.Enable : ButtonState.Disable
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            onClicked: page.openMethods(-1)
                        }
                    }
                }
            }
        }
    }

    MethodSheet {
        id: methodSheet
        objectName: "methodSheet"
        onChosen: (metode, bank) => {
            if (page.pendingPaket >= 0)
                page.controller.choosePackage(page.pendingPaket, metode, bank)
            else
                page.controller.chooseCustom(metode, bank)
        }
    }
}

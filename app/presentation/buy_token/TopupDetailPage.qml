import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/topup-detail": the current order of the purchase screen: its status, the total, and while it
// is unpaid the QR code or the virtual-account number with the manual status check.
Page {
    id: page

    property string routeName
    property var routeArguments
    // The purchase screen's controller; opened by name without it, the page says so.
    readonly property BuyTokenController controller:
        Registry.isRegistered("BuyTokenController") ? Registry.find("BuyTokenController") : null
    readonly property bool hasOrder: controller !== null && controller.hasTopup
    readonly property color tone: {
        if (!hasOrder)
            return ThemeController.colors.danger
        switch (controller.paymentStatus) {
        case BuyTokenController.Paid: return ThemeController.colors.primary
        case BuyTokenController.Pending: return ThemeController.colors.warning
        default: return ThemeController.colors.danger
        }
    }

    // Once its order shows, the page puts the focus on its first own text (the total to pay):
    // a screen reader speaks the focused node and nothing else, so the page itself holding the
    // focus says only its title. A member who has already moved the focus keeps it there.
    property bool introduced: false
    readonly property bool readyToIntroduce: hasOrder && visible
                                             && Navigator.currentRoute === page.routeName
    onReadyToIntroduceChanged: if (readyToIntroduce && !introduced) Qt.callLater(page.introduce)
    Component.onCompleted: if (readyToIntroduce) Qt.callLater(page.introduce)
    function introduce() {
        if (introduced || !readyToIntroduce)
            return
        introduced = true
        const focused = page.Window.activeFocusItem
        if (!focused || focused === page || !FirstNode.isMeaningful(focused))
            FirstNode.focus(column)
    }

    background: Rectangle { color: ThemeController.colors.background }
    title: "Pembayaran"
    Accessible.name: title
    header: AppBar { title: page.title }

    AppText {
        objectName: "noOrder"
        anchors.centerIn: parent
        visible: !page.hasOrder
        text: "Transaksi tidak ditemukan"
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textSecondary
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: page.hasOrder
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
                    objectName: "statusBanner"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    radius: Dimens.radiusM
                    color: ThemeController.translucent(page.tone, 0.1)
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: page.hasOrder ? page.controller.statusText : ""
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: Dimens.spacingM
                        spacing: Dimens.spacingM
                        TintedIcon {
                            icon: !page.hasOrder ? ""
                                  : page.controller.paymentStatus === BuyTokenController.Paid
                                  ? "assets/icons/check-circle.svg"
                                  : (page.controller.paymentStatus === BuyTokenController.Pending
                                     ? "assets/icons/time.svg" : "assets/icons/cancel-circle.svg")
                            color: page.tone
                            size: 24
                        }
                        Text {
                            objectName: "statusText"
                            Layout.fillWidth: true
                            text: page.hasOrder ? page.controller.statusText : ""
                            font.pixelSize: Dimens.fontSubtitle
                            font.weight: Font.DemiBold
                            color: page.tone
                            elide: Text.ElideRight
                        }
                    }
                }

                ReceiptCard {
                    Layout.fillWidth: true
                    harga: page.hasOrder ? page.controller.hargaText : ""
                    jumlahToken: page.hasOrder ? page.controller.jumlahTokenText : ""
                }

                AppButton {
                    objectName: "doneButton"
                    Layout.fillWidth: true
                    visible: page.hasOrder && page.controller.paymentStatus === BuyTokenController.Paid
                    text: "Selesai"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: page.controller.finish()
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: page.hasOrder && page.controller.paymentStatus !== BuyTokenController.Paid
                    spacing: Dimens.spacingL

                    QrisView {
                        Layout.fillWidth: true
                        visible: page.hasOrder && page.controller.isQris
                        available: page.hasOrder && page.controller.qrAvailable
                        source: page.hasOrder ? page.controller.qrSource : ""
                        harga: page.hasOrder ? page.controller.hargaText : ""
                    }
                    VaView {
                        Layout.fillWidth: true
                        visible: page.hasOrder && !page.controller.isQris
                        heading: page.hasOrder ? page.controller.vaHeading : ""
                        number: page.hasOrder ? page.controller.vaNumber : ""
                        onCopy: page.controller.copyVaNumber()
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: info.implicitHeight + 2 * Dimens.spacingM
                        radius: Dimens.radiusM
                        color: ThemeController.colors.surfaceAlt
                        RowLayout {
                            id: info
                            x: Dimens.spacingM
                            y: Dimens.spacingM
                            width: parent.width - 2 * Dimens.spacingM
                            spacing: Dimens.spacingM
                            TintedIcon { icon: "assets/icons/info.svg"; color: ThemeController.colors.primary; size: 20 }
                            AppText {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: "Pembayaran terkonfirmasi otomatis setelah berhasil. Anda boleh menutup halaman ini."
                                font.pixelSize: Dimens.fontCaption
                                color: ThemeController.colors.textSecondary
                            }
                        }
                    }
                    AppButton {
                        objectName: "checkStatusButton"
                        Layout.fillWidth: true
                        text: "Cek Status Pembayaran"
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        onClicked: page.controller.checkStatus()
                    }
                }
            }
        }
    }
}

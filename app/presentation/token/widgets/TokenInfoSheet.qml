import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Where vouchers can be obtained: the member's library first, then the service's places. Three
// quarters of the window high; it closes only by "Batal" (or Esc), never by a drag.
ModalPopup {
    id: sheet
    title: "Cara mendapatkan voucher"
    required property TokenController controller

    closePolicy: Popup.CloseOnEscape
    padding: Dimens.spacingL
    width: parent ? parent.width : 400
    height: parent ? parent.height * 0.75 : 480
    x: 0
    y: parent ? parent.height - height : 0

    background: Item {
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + Dimens.radiusL
            radius: Dimens.radiusL
            color: ThemeController.colors.surface
        }
    }

    contentItem: ColumnLayout {
        spacing: Dimens.spacingM
        Text {
            Layout.fillWidth: true
            text: "Anda bisa mendapatkan Voucher Token Velmora melalui beberapa platform dibawah"
            wrapMode: Text.Wrap
            font.pixelSize: Dimens.fontBody
            color: ThemeController.colors.textPrimary
        }
        ListView {
            objectName: "voucherSources"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Dimens.spacingS
            model: sheet.controller.sumberVoucher
            Accessible.role: Accessible.List
            Accessible.name: "Tempat mendapatkan voucher"
            delegate: TokenInfoCard {
                required property int index
                required property var model
                width: ListView.view.width
                objectName: "voucherSource" + index
                judul: model.judul || "-"
                ikonUrl: model.ikonUrl || ""
                onActivated: sheet.controller.bukaSumber(index)
            }
        }
        AppButton {
            objectName: "voucherSheetCancel"
            Layout.fillWidth: true
            type: ButtonType.Outlined
            text: "Batal"
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: sheet.close()
        }
    }
}

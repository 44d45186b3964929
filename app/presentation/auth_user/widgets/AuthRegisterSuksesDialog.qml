import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Registration accepted: the library's administrators verify the account first. Only
// "Mengerti" closes it.
ModalPopup {
    id: dialog
    title: "Akun Berhasil Dibuat"

    required property AuthUserController controller

    objectName: "registerSuksesDialog"
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    closePolicy: Popup.NoAutoClose
    visible: controller.registerSuksesOpen
    padding: Dimens.spacingXl

    background: Rectangle {
        color: ThemeController.colors.surface
        radius: Dimens.radiusL
    }

    contentItem: ColumnLayout {
        spacing: Dimens.spacingL
        TintedIcon {
            Layout.alignment: Qt.AlignHCenter
            icon: "assets/icons/mail-read.svg"
            color: ThemeController.colors.primary
            size: 48
            Accessible.role: Accessible.Graphic
            Accessible.name: "Email terkirim"
        }
        Text {
            Layout.fillWidth: true
            text: "Akun Berhasil Dibuat"
            font.pixelSize: Dimens.fontSubtitle
            font.bold: true
            color: ThemeController.colors.textPrimary
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            text: "Admin Perguruan Tinggi akan memverifikasi data Anda. Persetujuan akun Anda akan dikirimkan via email. Cek email secara berkala, termasuk folder spam."
            font.pixelSize: Dimens.fontBodySmall
            lineHeight: 1.5
            color: ThemeController.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "mengerti"
            Layout.fillWidth: true
            type: ButtonType.Elevated
            text: "Mengerti"
            onClicked: dialog.controller.closeRegisterSuccess()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The start-up gate's error dialog: only its two buttons close it.
Popup {
    id: dialog

    required property SplashController controller

    objectName: "splashErrorDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: controller.errorDialogOpen
    padding: 24

    background: Rectangle {
        color: ThemeController.colors.surface
        radius: 16
    }

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            Layout.fillWidth: true
            text: "Terjadi kesalahan"
            font.pixelSize: 16
            font.bold: true
            color: ThemeController.colors.textPrimary
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "splashErrorBody"
            Layout.fillWidth: true
            text: "Sistem sedang dalam pemeliharaan, atau periksa koneksi Anda. Tunggu beberapa saat "
                  + "lalu tekan \"Muat Ulang\", atau Anda ingin masuk ke mode offline? tekan \"Mode Offline\""
            font.pixelSize: 14
            color: ThemeController.colors.textSecondary
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppButton {
                objectName: "muatUlang"
                Layout.fillWidth: true
                type: ButtonType.Text
                text: "Muat Ulang"
                onPressed: dialog.controller.muatUlang()
            }
            AppButton {
                objectName: "modeOffline"
                Layout.fillWidth: true
                type: ButtonType.Text
                text: "Mode Offline"
                onPressed: dialog.controller.modeOffline()
            }
        }
    }
}

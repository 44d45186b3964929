import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The start-up gate's error dialog: only its two buttons close it.
ModalPopup {
    id: dialog
    title: "Terjadi kesalahan"

    readonly property SplashController controller: Registry.find("SplashController")

    objectName: "splashErrorDialog"
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    closePolicy: Popup.NoAutoClose
    visible: controller.errorDialogOpen
    padding: Dimens.spacingXl

    background: Rectangle {
        color: ThemeController.colors.surface
        radius: Dimens.radiusL
    }

    contentItem: ColumnLayout {
        spacing: Dimens.spacingL
        Text {
            Layout.fillWidth: true
            text: "Terjadi kesalahan"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: Dimens.fontSubtitle
            font.bold: true
            color: ThemeController.colors.textPrimary
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "splashErrorBody"
            Layout.fillWidth: true
            text: dialog.controller.errorText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: Dimens.fontBody
            color: ThemeController.colors.textSecondary
            wrapMode: Text.Wrap
        }
        // Two equal halves, each at least as wide as its label, laid out from the first opening.
        RowLayout {
            Layout.fillWidth: true
            spacing: Dimens.spacingS
            AppButton {
                objectName: "muatUlang"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumWidth: implicitWidth
                type: ButtonType.Text
                text: "Muat Ulang"
                onClicked: dialog.controller.muatUlang()
            }
            AppButton {
                objectName: "modeOffline"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumWidth: implicitWidth
                type: ButtonType.Text
                text: "Mode Offline"
                onClicked: dialog.controller.modeOffline()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Password recovery: the service e-mails the user name and a link for a new password.
ColumnLayout {
    id: form

    required property AuthUserController controller
    readonly property bool busy: controller.forgotState === ButtonState.Loading

    spacing: 0

    // The confirmation once the request was accepted.
    ColumnLayout {
        visible: form.controller.form === AuthUserController.RecoverySent
        Layout.fillWidth: true
        spacing: 0
        Text {
            objectName: "cekEmail"
            Layout.fillWidth: true
            text: "Cek Email Anda"
            font.pixelSize: Dimens.fontSubtitle
            font.bold: true
            color: ThemeController.colors.textPrimary
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: Dimens.spacingS
            text: "Kami telah mengirimkan username Anda beserta tautan untuk mengatur ulang password. Periksa kotak masuk email Anda, termasuk folder spam."
            font.pixelSize: Dimens.fontCaption
            color: ThemeController.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "kembaliTerkirim"
            Layout.fillWidth: true
            Layout.topMargin: Dimens.spacingXl
            type: ButtonType.Outlined
            text: "Kembali"
            onClicked: form.controller.backToSignIn()
        }
    }

    ColumnLayout {
        visible: form.controller.form !== AuthUserController.RecoverySent
        Layout.fillWidth: true
        spacing: 0
        Text {
            Layout.fillWidth: true
            text: "Lupa Password/Username"
            font.pixelSize: 15
            font.bold: true
            color: ThemeController.colors.textPrimary
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: Dimens.spacingXs
            text: "Jangan panik, kami akan membantu Anda. Silakan masukkan email Anda yang terdaftar di Velmora."
            font.pixelSize: Dimens.fontCaption
            color: ThemeController.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppTextField {
            objectName: "emailField"
            Layout.fillWidth: true
            Layout.topMargin: Dimens.spacingXl
            autofocus: true
            label: "Email"
            text: form.controller.email
            isError: form.controller.isForgotError
            errorText: form.controller.forgotErrorText
            locked: form.busy
            onChanged: value => form.controller.email = value
            // Enter sends only while "Kirim" is enabled.
            onSubmitted: if (form.controller.forgotState === ButtonState.Enable) form.controller.submitForgot()
            onTapOutside: input.focus = false
        }
        AppButton {
            objectName: "kirim"
            Layout.fillWidth: true
            Layout.topMargin: 48
            type: ButtonType.Elevated
            buttonState: form.controller.forgotState
            text: "Kirim"
            onClicked: form.controller.submitForgot()
        }
        AppButton {
            objectName: "kembaliLupa"
            Layout.fillWidth: true
            Layout.topMargin: Dimens.spacingS
            type: ButtonType.Outlined
            buttonState: form.busy ? ButtonState.Loading : ButtonState.Enable
            text: "Kembali"
            onClicked: form.controller.backToSignIn()
        }
    }
}

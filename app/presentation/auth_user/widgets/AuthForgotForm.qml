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
        visible: form.controller.isForgotSent
        Layout.fillWidth: true
        spacing: 0
        Text {
            objectName: "cekEmail"
            Layout.fillWidth: true
            text: "Cek Email Anda"
            font.pixelSize: 16
            font.bold: true
            color: ThemeController.colors.textPrimary
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: "Kami telah mengirimkan username Anda beserta tautan untuk mengatur ulang password. Periksa kotak masuk email Anda, termasuk folder spam."
            font.pixelSize: 12
            color: ThemeController.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "kembaliTerkirim"
            Layout.fillWidth: true
            Layout.topMargin: 24
            type: ButtonType.Outlined
            text: "Kembali"
            onPressed: form.controller.kembaliDariLupa()
        }
    }

    ColumnLayout {
        visible: !form.controller.isForgotSent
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
            Layout.topMargin: 4
            text: "Jangan panik, kami akan membantu Anda. Silakan masukkan email Anda yang terdaftar di Velmora."
            font.pixelSize: 12
            color: ThemeController.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppTextField {
            objectName: "emailField"
            Layout.fillWidth: true
            Layout.topMargin: 16
            label: "Email"
            text: form.controller.email
            isError: form.controller.isForgotError
            errorText: form.controller.forgotErrorText
            enabled: !form.busy
            onChanged: value => { form.controller.email = value; form.controller.onForgotFormChange(value) }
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
            onPressed: form.controller.submitForgot()
        }
        AppButton {
            objectName: "kembaliLupa"
            Layout.fillWidth: true
            Layout.topMargin: 8
            type: ButtonType.Outlined
            buttonState: form.busy ? ButtonState.Loading : ButtonState.Enable
            text: "Kembali"
            onPressed: form.controller.isForgotMode = false
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The sign-in form of one library.
ColumnLayout {
    id: form

    required property AuthUserController controller
    readonly property bool busy: controller.loginState === ButtonState.Loading

    spacing: 0

    Text {
        Layout.fillWidth: true
        text: "Selamat Datang!"
        font.pixelSize: 15
        font.bold: true
        color: ThemeController.colors.textPrimary
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingXs
        text: "Masuk dengan akun Anda untuk menikmati ribuan literatur terbaik perguruan tinggi."
        font.pixelSize: Dimens.fontCaption
        color: ThemeController.colors.textSecondary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    AppTextField {
        id: username
        objectName: "usernameField"
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingL
        label: "Username"
        autofocus: true
        text: form.controller.username
        isError: form.controller.isLoginError
        errorText: ""
        locked: form.busy
        onChanged: value => form.controller.username = value
        onSubmitted: password.forceActiveFocus()
        onTapOutside: input.focus = false
    }
    AppTextField {
        id: password
        objectName: "passwordField"
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingL
        label: "Password"
        text: form.controller.password
        obscureText: form.controller.isObscure
        isError: form.controller.isLoginError
        errorText: form.controller.loginErrorText
        locked: form.busy
        onChanged: value => form.controller.password = value
        // Enter signs in whatever the button's state.
        onSubmitted: form.controller.submitLogin()
        onTapOutside: input.focus = false
        Connections {
            target: password.input
            function onActiveFocusChanged() { form.controller.setPasswordFocus(password.input.activeFocus) }
        }
        suffixIcon: Component {
            EyeIcon {
                hidden: form.controller.isObscure
                color: form.controller.isLoginError ? ThemeController.colors.danger
                       : (form.controller.isPasswordFocused && !form.busy ? ThemeController.colors.primary
                                                                          : ThemeController.colors.textMuted)
                onTapped: form.controller.toggleObscure()
            }
        }
    }
    TextLink {
        objectName: "lupaPassword"
        Layout.alignment: Qt.AlignRight
        Layout.margins: Dimens.spacingS
        text: "Lupa Password/Username"
        onClicked: form.controller.openRecovery()
    }
    AppButton {
        objectName: "masuk"
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingXl
        type: ButtonType.Elevated
        buttonState: form.controller.loginState
        text: "Masuk"
        onClicked: form.controller.submitLogin()
    }
    AppButton {
        objectName: "buatAkun"
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingS
        type: ButtonType.Outlined
        buttonState: form.busy ? ButtonState.Loading : ButtonState.Enable
        text: "Buat Akun"
        onClicked: form.controller.openRegistration()
    }
    AppButton {
        objectName: "gantiPerguruanTinggi"
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingS
        type: ButtonType.Text
        buttonState: form.busy ? ButtonState.Loading : ButtonState.Enable
        text: "Ganti Perguruan Tinggi"
        onClicked: form.controller.changeLibrary()
    }
    Item { Layout.preferredHeight: 40 }
}

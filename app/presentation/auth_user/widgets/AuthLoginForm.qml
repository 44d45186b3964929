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
        Layout.topMargin: 4
        text: "Masuk dengan akun Anda untuk menikmati ribuan literatur terbaik perguruan tinggi."
        font.pixelSize: 12
        color: ThemeController.colors.textSecondary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    AppTextField {
        id: username
        objectName: "usernameField"
        Layout.fillWidth: true
        Layout.topMargin: 16
        label: "Username"
        text: form.controller.username
        isError: form.controller.isLoginError
        errorText: ""
        enabled: !form.busy
        onChanged: value => { form.controller.username = value; form.controller.onLoginFormChange(value) }
        onSubmitted: password.forceActiveFocus()
        onTapOutside: input.focus = false
    }
    AppTextField {
        id: password
        objectName: "passwordField"
        Layout.fillWidth: true
        Layout.topMargin: 16
        label: "Password"
        text: form.controller.password
        obscureText: form.controller.isObscure
        isError: form.controller.isLoginError
        errorText: form.controller.loginErrorText
        enabled: !form.busy
        onChanged: value => { form.controller.password = value; form.controller.onLoginFormChange(value) }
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
    Text {
        objectName: "lupaPassword"
        Layout.alignment: Qt.AlignRight
        Layout.margins: 8
        text: "Lupa Password/Username"
        font.pixelSize: 12
        color: ThemeController.colors.primary
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            cursorShape: Qt.PointingHandCursor
            onClicked: form.controller.isForgotMode = true
        }
    }
    AppButton {
        objectName: "masuk"
        Layout.fillWidth: true
        Layout.topMargin: 24
        type: ButtonType.Elevated
        buttonState: form.controller.loginState
        text: "Masuk"
        onPressed: form.controller.submitLogin()
    }
    AppButton {
        objectName: "buatAkun"
        Layout.fillWidth: true
        Layout.topMargin: 8
        type: ButtonType.Outlined
        buttonState: form.busy ? ButtonState.Loading : ButtonState.Enable
        text: "Buat Akun"
        onPressed: form.controller.bukaRegistrasi()
    }
    AppButton {
        objectName: "gantiPerguruanTinggi"
        Layout.fillWidth: true
        Layout.topMargin: 8
        type: ButtonType.Text
        buttonState: form.busy ? ButtonState.Loading : ButtonState.Enable
        text: "Ganti Perguruan Tinggi"
        onPressed: form.controller.gantiPerguruanTinggi()
    }
    Item { Layout.preferredHeight: 40 }
}

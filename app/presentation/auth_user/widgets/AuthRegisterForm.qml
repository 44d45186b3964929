import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The registration form: name, academic profile, e-mail, phone, user name and password.
ColumnLayout {
    id: form

    required property AuthUserController controller
    readonly property bool busy: controller.registerState === ButtonState.Loading
    readonly property string passwordMessage: PasswordRules.pesan(controller.password)
    readonly property bool confirmMismatch: controller.passwordConfirm.length > 0
                                            && controller.passwordConfirm !== controller.password

    spacing: Dimens.spacingL

    ErrorBox {
        objectName: "registerErrorBox"
        Layout.fillWidth: true
        visible: form.controller.isRegisterError
        text: form.controller.registerErrorText
    }

    AppTextField {
        objectName: "namaField"
        Layout.fillWidth: true
        label: "Nama Lengkap"
        autofocus: true
        text: form.controller.nama
        locked: form.busy
        onChanged: value => form.controller.nama = value
        onTapOutside: input.focus = false
    }

    ProfilAkademikFields {
        objectName: "profilAkademik"
        Layout.fillWidth: true
        input: form.controller.profilAkademik
        formEnabled: !form.busy
        idPerpustakaan: form.controller.idPerpustakaan
        tampilkanTanggalLahir: false
    }

    AppTextField {
        id: email
        objectName: "emailField"
        Layout.fillWidth: true
        label: "Email"
        keyboardType: Qt.ImhEmailCharactersOnly
        text: form.controller.email
        locked: form.busy
        onChanged: value => form.controller.email = value
        onSubmitted: phone.forceActiveFocus()
        onTapOutside: input.focus = false
    }
    AppTextField {
        id: phone
        objectName: "noTeleponField"
        Layout.fillWidth: true
        label: "No. Ponsel (opsional)"
        keyboardType: Qt.ImhDialableCharactersOnly
        text: form.controller.noTelepon
        locked: form.busy
        // The phone takes no part in the button's state.
        onChanged: value => form.controller.noTelepon = value
        onSubmitted: username.forceActiveFocus()
        onTapOutside: input.focus = false
    }
    AppTextField {
        id: username
        objectName: "usernameField"
        Layout.fillWidth: true
        label: "Username (min 3 karakter)"
        text: form.controller.username
        locked: form.busy
        onChanged: value => form.controller.username = value
        onSubmitted: password.forceActiveFocus()
        onTapOutside: input.focus = false
    }
    AppTextField {
        id: password
        objectName: "passwordField"
        Layout.fillWidth: true
        label: "Password"
        text: form.controller.password
        obscureText: form.controller.isObscure
        isError: form.passwordMessage.length > 0
        errorText: form.passwordMessage
        locked: form.busy
        onChanged: value => form.controller.password = value
        onSubmitted: confirm.forceActiveFocus()
        onTapOutside: input.focus = false
        suffixIcon: Component {
            EyeIcon {
                hidden: form.controller.isObscure
                color: ThemeController.colors.border
                onTapped: form.controller.toggleObscure()
            }
        }
    }
    AppTextField {
        id: confirm
        objectName: "passwordConfirmField"
        Layout.fillWidth: true
        label: "Konfirmasi Password"
        text: form.controller.passwordConfirm
        obscureText: form.controller.isObscure
        isError: form.confirmMismatch
        errorText: form.confirmMismatch ? "Konfirmasi password tidak cocok" : ""
        locked: form.busy
        onChanged: value => form.controller.passwordConfirm = value
        onTapOutside: input.focus = false
        suffixIcon: Component {
            EyeIcon {
                hidden: form.controller.isObscure
                color: ThemeController.colors.border
                onTapped: form.controller.toggleObscure()
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Dimens.spacingS
        AppButton {
            objectName: "buatAkun"
            Layout.fillWidth: true
            type: ButtonType.Elevated
            buttonState: form.controller.registerState
            text: "Buat Akun"
            onClicked: form.controller.submitRegister()
        }
        AppButton {
            objectName: "kembali"
            Layout.fillWidth: true
            type: ButtonType.Outlined
            buttonState: form.busy ? ButtonState.Loading : ButtonState.Enable
            text: "Kembali"
            onClicked: Navigator.back()
        }
    }
    Item { Layout.preferredHeight: 40 }
}

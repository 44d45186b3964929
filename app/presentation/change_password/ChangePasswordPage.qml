import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/reset-password": the current password and the new one twice.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property ChangePasswordController controller: Registry.find("ChangePasswordController")
    readonly property bool busy: controller.submitState === ButtonState.Loading

    background: Rectangle { color: ThemeController.colors.background }
    title: "Keamanan Akun"
    Accessible.name: title
    header: AppBar { title: page.title }

    component PasswordField: AppTextField {
        id: field
        property string key
        property bool hidden: true
        signal toggleHidden()
        Layout.fillWidth: true
        obscureText: hidden
        locked: page.busy
        isError: page.controller.isError
        Accessible.role: Accessible.EditableText
        Accessible.name: label
        onTapOutside: input.focus = false
        // Whether the focus is anywhere inside this field (plain or hidden entry).
        readonly property bool fieldFocused: {
            for (let it = Window.activeFocusItem; it; it = it.parent) {
                if (it === field)
                    return true
            }
            return false
        }
        onFieldFocusedChanged: {
            if (fieldFocused)
                page.controller.focusedField = key
            else if (page.controller.focusedField === key)
                page.controller.focusedField = ""
        }
        suffixIcon: Component {
            EyeIcon {
                hidden: field.hidden
                color: page.controller.isError ? ThemeController.colors.danger
                     : (page.controller.focusedField === field.key && !page.busy
                        ? ThemeController.colors.primary : ThemeController.colors.border)
                Accessible.role: Accessible.Button
                Accessible.name: field.hidden ? "Tampilkan password" : "Sembunyikan password"
                onTapped: field.toggleHidden()
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, frame.implicitHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ContentFrame {
            id: frame
            width: flick.width
            height: flick.contentHeight
            maxWidth: 640
            implicitHeight: column.implicitHeight + kirim.height + 3 * ResponsiveHelper.horizontalPadding

            ColumnLayout {
                id: column
                x: ResponsiveHelper.horizontalPadding
                y: ResponsiveHelper.horizontalPadding
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                spacing: 0

                PasswordField {
                    id: oldField
                    objectName: "oldPassword"
                    autofocus: true
                    key: "oldPass"
                    label: "Password Lama"
                    hidden: page.controller.obscureOld
                    onToggleHidden: page.controller.obscureOld = !page.controller.obscureOld
                    text: page.controller.oldPassword
                    onChanged: value => page.controller.oldPassword = value
                    onSubmitted: newField.forceActiveFocus()
                }
                AppDivider { Layout.fillWidth: true; Layout.preferredHeight: 48 }
                PasswordField {
                    id: newField
                    objectName: "newPassword"
                    key: "newPass"
                    label: "Password Baru"
                    hidden: page.controller.obscureNew
                    onToggleHidden: page.controller.obscureNew = !page.controller.obscureNew
                    text: page.controller.newPassword
                    onChanged: value => page.controller.newPassword = value
                    onSubmitted: confirmField.forceActiveFocus()
                }
                PasswordField {
                    id: confirmField
                    objectName: "confirmPassword"
                    Layout.topMargin: 16
                    key: "conPass"
                    label: "Konfirmasi Password Baru"
                    hidden: page.controller.obscureConfirm
                    onToggleHidden: page.controller.obscureConfirm = !page.controller.obscureConfirm
                    errorText: page.controller.errorText
                    text: page.controller.confirmPassword
                    onChanged: value => page.controller.confirmPassword = value
                    // Sends only while "Kirim" is enabled.
                    onSubmitted: if (page.controller.submitState === ButtonState.Enable) page.controller.submit()
                }
            }

            AppButton {
                id: kirim
                objectName: "kirim"
                x: ResponsiveHelper.horizontalPadding
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                y: parent.height - height - ResponsiveHelper.horizontalPadding
                text: "Kirim"
                buttonState: page.controller.submitState
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: page.controller.submit()
            }
        }
    }
}

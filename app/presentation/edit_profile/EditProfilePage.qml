import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/edit-profile": name, telephone, gender and the academic profile, saved together.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property EditProfileController controller: Registry.find("EditProfileController")
    readonly property bool busy: controller.simpanState === ButtonState.Loading

    background: Rectangle { color: ThemeController.colors.background }
    title: "Ubah Profil"
    Accessible.name: title
    header: AppBar { title: page.title }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: frame.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ContentFrame {
            id: frame
            width: flick.width
            maxWidth: 640
            height: column.implicitHeight + 2 * ResponsiveHelper.horizontalPadding

            ColumnLayout {
                id: column
                x: ResponsiveHelper.horizontalPadding
                y: ResponsiveHelper.horizontalPadding
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                spacing: Dimens.spacingL

                ErrorBox {
                    objectName: "errorBox"
                    visible: page.controller.isError
                    Layout.fillWidth: true
                    text: page.controller.errorText
                }

                AppTextField {
                    id: namaField
                    objectName: "namaField"
                    autofocus: true
                    Layout.fillWidth: true
                    label: "Nama Lengkap"
                    text: page.controller.nama
                    Accessible.role: Accessible.EditableText
                    Accessible.name: label
                    onChanged: value => page.controller.nama = value
                    onSubmitted: teleponField.forceActiveFocus()
                    onTapOutside: input.focus = false
                }
                AppTextField {
                    id: teleponField
                    objectName: "teleponField"
                    Layout.fillWidth: true
                    label: "No. Ponsel (opsional)"
                    keyboardType: Qt.ImhDialableCharactersOnly
                    text: page.controller.noTelepon
                    Accessible.role: Accessible.EditableText
                    Accessible.name: label
                    onChanged: value => page.controller.noTelepon = value
                    onTapOutside: input.focus = false
                }
                AppComboBox {
                    objectName: "jenisKelamin"
                    Layout.fillWidth: true
                    model: ["Tidak ingin menyebutkan", "Laki-laki", "Perempuan"]
                    currentIndex: page.controller.jenisKelaminIndex
                    displayText: currentIndex < 0 ? "" : currentText
                    label: "Jenis Kelamin (opsional)"
                    accessibleName: "Jenis Kelamin"
                    onActivated: index => page.controller.pilihJenisKelamin(index)
                }
                ProfilAkademikFields {
                    objectName: "profilAkademik"
                    Layout.fillWidth: true
                    input: page.controller.akademik
                    formEnabled: true
                    tampilkanTanggalLahir: true
                }
                AppButton {
                    objectName: "simpan"
                    Layout.fillWidth: true
                    Layout.topMargin: Dimens.spacingS
                    text: "Simpan"
                    buttonState: page.controller.simpanState
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: page.controller.simpanSekarang()
                }
                AppButton {
                    objectName: "batal"
                    Layout.fillWidth: true
                    type: ButtonType.Outlined
                    text: "Batal"
                    buttonState: page.busy ? ButtonState.Loading : ButtonState.Enable
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: Navigator.back()
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora

// The member's account: photo, name and chips, details, settings and sign-out. Shown as the
// shell's "Akun" tab and as the route "/profile" (then with a back button).
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property ProfileController controller: Registry.find("ProfileController")

    background: Rectangle { color: ThemeController.colors.background }
    title: "Akun Saya"
    Accessible.name: title
    header: AppBar {
        title: page.title
        backVisible: page.routeName === "/profile"
    }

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
            height: column.implicitHeight + 2 * Dimens.spacingXl

            ColumnLayout {
                id: column
                x: ResponsiveHelper.horizontalPadding
                y: Dimens.spacingXl
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                spacing: Dimens.spacingXl

                ProfileHeader {
                    Layout.fillWidth: true
                    controller: page.controller
                    onEditPhoto: fotoSheet.open()
                }
                ProfileAkademik {
                    Layout.fillWidth: true
                    controller: page.controller
                }
                ProfileSettings { Layout.fillWidth: true }
                AppButton {
                    objectName: "keluar"
                    Layout.fillWidth: true
                    text: "Keluar"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: page.controller.showLogoutDialog()
                }
            }
        }
    }

    ProfileFotoPickerDialog {
        id: fotoSheet
        hasPhoto: page.controller.hasPhoto
        onChosen: result => {
            if (result === "galeri")
                page.controller.pilihFoto()
            else if (result === "hapus")
                page.controller.hapusFoto()
        }
    }

    ProfileLogoutDialog {
        id: logoutSheet
        controller: page.controller
    }

    FileDialog {
        id: picker
        objectName: "fotoPicker"
        title: "Pilih Foto Profil"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Gambar (*.jpg *.jpeg *.png *.webp *.heic)"]
        onAccepted: page.controller.fotoDipilih(selectedFile)
    }

    Connections {
        target: page.controller
        function onPickerRequested() { picker.open() }
        function onLogoutDialogRequested() { logoutSheet.open() }
    }
}

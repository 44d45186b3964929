import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/hapus-akun": what deleting the account means, then a second confirmation in a sheet.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property HapusAkunController controller: Registry.find("HapusAkunController")

    background: Rectangle { color: ThemeController.colors.background }
    title: "Hapus Akun"
    Accessible.name: title
    header: AppBar { title: page.title }

    component Bagian: ColumnLayout {
        id: bagian
        property string title
        property var items: []
        property color tint
        Layout.fillWidth: true
        spacing: Dimens.spacingXs
        Text {
            text: bagian.title
            font.pixelSize: Dimens.fontBody
            font.bold: true
            color: bagian.tint
        }
        Repeater {
            model: bagian.items
            delegate: RowLayout {
                required property string modelData
                Layout.fillWidth: true
                spacing: Dimens.spacingS
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 7
                    width: 6
                    height: 6
                    radius: 3
                    color: bagian.tint
                }
                Text {
                    Layout.fillWidth: true
                    text: modelData
                    font.pixelSize: Dimens.fontBody
                    color: ThemeController.colors.textPrimary
                    wrapMode: Text.Wrap
                }
            }
        }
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
                spacing: Dimens.spacingL

                Text {
                    Layout.fillWidth: true
                    text: "Menghapus akun tidak bisa dibatalkan"
                    font.pixelSize: Dimens.fontTitle
                    font.bold: true
                    color: ThemeController.colors.textPrimary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: "Setelah dihapus, Anda tidak bisa masuk lagi dengan akun ini. Untuk memakai Velmora lagi, Anda perlu mendaftar dari awal."
                    font.pixelSize: Dimens.fontBody
                    color: ThemeController.colors.textSecondary
                    wrapMode: Text.Wrap
                }
                Bagian {
                    title: "Yang dihapus"
                    tint: ThemeController.colors.danger
                    items: ["Nama, email, nomor telepon, dan foto profil",
                            "Data akademik: nomor induk, program studi, fakultas, tanggal lahir",
                            "Semua sesi masuk Anda di perangkat mana pun"]
                }
                Bagian {
                    title: "Yang hangus"
                    tint: ThemeController.colors.danger
                    items: ["Sewa buku yang masih berjalan langsung berhenti",
                            "Sisa saldo token Anda hangus dan tidak bisa dikembalikan"]
                }
                Bagian {
                    title: "Yang tetap tersimpan"
                    tint: ThemeController.colors.textSecondary
                    items: ["Riwayat transaksi tanpa nama Anda, disimpan perpustakaan untuk pembukuan"]
                }
                AppButton {
                    objectName: "hapusAkunSaya"
                    Layout.fillWidth: true
                    Layout.topMargin: Dimens.spacingS
                    text: "Hapus Akun Saya"
                    backgroundColor: ThemeController.colors.danger
                    buttonState: page.controller.hapusState
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: sheet.open()
                }
                AppButton {
                    objectName: "batal"
                    Layout.fillWidth: true
                    type: ButtonType.Outlined
                    text: "Batal"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: Navigator.back()
                }
            }
        }
    }

    BottomSheet {
        id: sheet
        title: "Hapus akun"
        TintedIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "assets/icons/warning.svg"
            color: ThemeController.colors.danger
            size: 64
            Accessible.role: Accessible.Graphic
            Accessible.name: "Peringatan"
        }
        Item { width: 1; height: Dimens.spacingM }
        Text {
            width: sheet.bodyWidth
            text: "Hapus akun ini sekarang?"
            font.pixelSize: Dimens.fontTitle
            font.bold: true
            color: ThemeController.colors.textPrimary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: Dimens.spacingS }
        Text {
            width: sheet.bodyWidth
            text: "Tindakan ini permanen. Sewa yang masih berjalan berhenti dan sisa saldo token Anda hangus."
            font.pixelSize: Dimens.fontCaption
            color: ThemeController.colors.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: Dimens.spacingXl }
        AppButton {
            objectName: "yaHapus"
            width: sheet.bodyWidth
            text: "Ya, Hapus Akun Saya"
            backgroundColor: ThemeController.colors.danger
            buttonState: page.controller.hapusState
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: page.controller.hapusSekarang()
        }
        Item { width: 1; height: Dimens.spacingS }
        AppButton {
            objectName: "batalHapus"
            width: sheet.bodyWidth
            type: ButtonType.Outlined
            text: "Batal"
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: sheet.close()
        }
    }
}

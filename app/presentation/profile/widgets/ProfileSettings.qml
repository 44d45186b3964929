import QtQuick
import QtQuick.Layouts
import Velmora

// The appearance switch and the nine account and help entries.
ColumnLayout {
    id: settings

    spacing: Dimens.spacingXs

    component SectionLabel: AppHeading {
        Layout.topMargin: Dimens.spacingS
        font.pixelSize: Dimens.fontCaption
        font.letterSpacing: 1
        color: ThemeController.colors.textSecondary
    }

    SectionLabel { text: "TAMPILAN" }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        implicitHeight: 52
        spacing: Dimens.spacingM
        TintedIcon {
            icon: "assets/icons/dark-mode.svg"
            color: ThemeController.colors.textPrimary
            size: 22
        }
        Text {
            Layout.fillWidth: true
            text: "Mode Gelap"
            font.pixelSize: Dimens.fontBody
            font.bold: true
            color: ThemeController.colors.textPrimary
        }
        ThemeToggle {}
    }

    SectionLabel { text: "PENGATURAN AKUN" }
    Repeater {
        model: [
            { key: "ubahProfil", label: "Ubah Profil", icon: "badge", route: "/edit-profile" },
            { key: "kategoriMinat", label: "Kategori Minat", icon: "heart", route: "/kategori-minat" },
            { key: "tokenSaya", label: "Token Saya", icon: "coin", route: "/token" },
            { key: "riwayat", label: "Riwayat Pinjam & Sewa", icon: "devices", route: "/transaksi-digital" },
            { key: "keamanan", label: "Keamanan Akun", icon: "settings", route: "/reset-password" },
            { key: "bantuan", label: "Pusat Bantuan", icon: "help", route: "/faq" },
            { key: "tentangPengelola", label: "Tentang Pengelola Literatur", icon: "library", route: "/about-library" },
            { key: "tentangAplikasi", label: "Tentang Aplikasi", icon: "info", route: "/about-app", side: "v" + Utils.versionName },
            { key: "hapusAkun", label: "Hapus Akun", icon: "person-remove", route: "/hapus-akun", danger: true }
        ]
        delegate: SettingCard {
            required property var modelData
            objectName: "setting_" + modelData.key
            label: modelData.label
            iconSource: "assets/icons/" + modelData.icon + ".svg"
            iconColor: modelData.danger ? ThemeController.colors.danger : ThemeController.colors.textPrimary
            trailingText: modelData.side ?? ""
            onClicked: Navigator.toNamed(modelData.route)
        }
    }
}

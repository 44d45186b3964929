import QtQuick
import QtQuick.Controls
import Velmora

// The sign-out confirmation: three quarters of the window high, the full window wide.
BottomSheet {
    id: sheet
    title: "Keluar dari aplikasi"

    required property ProfileController controller

    width: parent ? parent.width : 640
    height: parent ? parent.height * 0.75 : 480
    fullHeight: true

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(200, sheet.bodyWidth)
        height: width * 0.8
        source: "qrc:/assets/illustrations/logout.svg"
        sourceSize.width: 400
        fillMode: Image.PreserveAspectFit
        Accessible.role: Accessible.Graphic
        Accessible.name: "Keluar"
    }
    Item { width: 1; height: Dimens.spacingL }
    AppHeading {
        objectName: "keluarPertanyaan"
        width: sheet.bodyWidth
        text: "Yakin Mau Keluar Aplikasi?"
        font.pixelSize: Dimens.fontTitle
        color: ThemeController.colors.textPrimary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: Dimens.spacingS }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(260, sheet.bodyWidth)
        text: "Pastikan semua perubahan Anda telah disimpan sebelum keluar dari aplikasi. Kami selalu di sini jika Anda kembali."
        font.pixelSize: Dimens.fontCaption
        color: ThemeController.colors.textSecondary
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: Dimens.spacingXl }
    AppButton {
        objectName: "keluarDariAplikasi"
        width: sheet.bodyWidth
        text: "Keluar Dari Aplikasi"
        backgroundColor: ThemeController.colors.danger
        buttonState: sheet.controller.logoutState
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: sheet.controller.keluar()
    }
    Item { width: 1; height: Dimens.spacingS }
    AppButton {
        objectName: "batalKeluar"
        width: sheet.bodyWidth
        type: ButtonType.Outlined
        text: "Batal"
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: sheet.close()
    }
}

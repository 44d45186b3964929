import QtQuick
import Velmora

GalleryPage {
    AppButton { text: "Masuk"; buttonState: ButtonState.Enable }
    AppButton { text: "Masuk"; buttonState: ButtonState.Disable }
    AppButton { text: "Masuk"; buttonState: ButtonState.Loading }
    AppButton { type: ButtonType.Outlined; text: "Batal" }
    AppButton { type: ButtonType.Outlined; text: "Batal"; buttonState: ButtonState.Disable }
    AppButton { type: ButtonType.Text; text: "Lupa kata sandi?" }
    AppButton {
        type: ButtonType.Outlined; text: "Hapus"; buttonState: ButtonState.Disable
        foregroundColor: ThemeController.colors.danger; borderColor: ThemeController.colors.danger
    }
    AppTextField { width: parent.width; label: "Username" }
    AppTextField { width: parent.width; label: "Username"; text: "anggota01" }
    AppTextField { width: parent.width; label: "Kata sandi"; obscureText: true; text: "rahasia" }
    AppTextField {
        width: parent.width; label: "Email"; text: "bukan-email"; isError: true
        errorText: "Format email tidak valid"
    }
    AppTextField { width: parent.width; label: "Alamat"; maxLines: 4; type: TextFieldType.Normal }
    AppTextField { width: parent.width; label: "Cari"; type: TextFieldType.Rounded }
    AppDivider { width: parent.width; height: 40 }
    EmptyList { message: "Anda belum mempunyai wishlist buku" }
}

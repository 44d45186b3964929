import QtQuick
import Velmora

Rectangle {
    id: stage
    property bool dark: false
    property int presses: 0
    readonly property alias button: button
    readonly property alias outlined: outlined
    readonly property alias field: field
    readonly property alias plainField: plainField
    readonly property alias notes: notes
    readonly property alias secret: secret
    readonly property alias bound: bound
    readonly property alias voucher: voucher
    readonly property alias pin: pin
    readonly property alias link: link
    readonly property alias combo: combo
    readonly property alias wheel: wheel
    readonly property alias search: search
    property string boundText: "awal"
    property int submits: 0
    color: ThemeController.colors.background
    Component.onCompleted: ThemeController.setDark(dark)

    Column {
        width: parent.width
        spacing: 8
        AppButton {
            id: button
            width: parent.width
            text: "Masuk"
            onClicked: stage.presses++
        }
        AppButton {
            id: outlined
            width: parent.width
            type: ButtonType.Outlined
            text: "Hapus"
            foregroundColor: "#C0392B"
        }
        AppTextField { id: plainField; width: parent.width; label: "Nama" }
        AppTextField { id: field; width: parent.width; label: "Email"; isError: true; errorText: "" }
        AppTextField { id: notes; width: parent.width; label: "Catatan"; maxLines: 4 }
        AppTextField {
            id: secret
            width: parent.width
            label: "Password"
            obscureText: true
            onSubmitted: stage.submits++
            suffixIcon: Component { Text { text: "token" } }
        }
        AppTextField { id: bound; width: parent.width; label: "Kota"; text: stage.boundText }
        // Named by the page, as a field without a label is.
        AppTextField { id: voucher; width: parent.width; Accessible.name: "Kode Voucher" }
        // A page that also gives the root a text role, as forms once did.
        AppTextField {
            id: pin
            width: parent.width
            label: "PIN"
            obscureText: true
            Accessible.role: Accessible.EditableText
            Accessible.name: label
        }
        SearchBox {
            id: search
            width: parent.width
            hint: "Cari..."
            Accessible.role: Accessible.EditableText
            Accessible.name: "Cari judul atau penulis"
        }
        TextLink { id: link; text: "Lupa Password" }
        AppComboBox { id: combo; width: parent.width; accessibleName: "Jenis"; model: ["Buku", "Jurnal"] }
        PickerWheel {
            id: wheel
            width: 80
            height: 120
            name: "Tahun"
            first: 2020
            model: 5
            delegate: Text {
                required property int index
                text: 2020 + index
            }
        }
    }
}

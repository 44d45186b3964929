import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "/peminat": the details of a visitor whose campus is not yet a partner.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property PeminatController controller: Registry.find("PeminatController")

    background: Rectangle { color: ThemeController.colors.background }
    title: "Kampus Belum Terdaftar"
    Accessible.name: title
    header: AppBar { title: page.title }

    component Field: AppTextField {
        Layout.fillWidth: true
        Accessible.role: Accessible.EditableText
        Accessible.name: label
        onTapOutside: input.focus = false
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
            height: column.implicitHeight + 48

            ColumnLayout {
                id: column
                x: ResponsiveHelper.horizontalPadding
                y: 24
                width: parent.width - 2 * ResponsiveHelper.horizontalPadding
                spacing: Dimens.spacingL

                Text {
                    Layout.fillWidth: true
                    text: "Kampus Anda belum bekerja sama dengan Velmora?"
                    font.pixelSize: Dimens.fontTitle
                    font.bold: true
                    color: ThemeController.colors.textPrimary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: "Masukkan data Anda agar kami dapat membantu Anda mendapatkan kesempatan mengakses ribuan literatur terbaik perguruan tinggi."
                    font.pixelSize: Dimens.fontBody
                    lineHeight: 1.5
                    color: ThemeController.colors.textSecondary
                    wrapMode: Text.Wrap
                }
                Field {
                    id: nama
                    objectName: "namaField"
                    autofocus: true
                    label: "Nama Lengkap"
                    text: page.controller.nama
                    onChanged: value => page.controller.nama = value
                    onSubmitted: email.forceActiveFocus()
                }
                Field {
                    id: email
                    objectName: "emailField"
                    label: "Email"
                    keyboardType: Qt.ImhEmailCharactersOnly
                    text: page.controller.email
                    onChanged: value => page.controller.email = value
                    onSubmitted: wa.forceActiveFocus()
                }
                Field {
                    id: wa
                    objectName: "whatsappField"
                    label: "Nomor WhatsApp"
                    keyboardType: Qt.ImhDialableCharactersOnly
                    text: page.controller.noWhatsapp
                    onChanged: value => page.controller.noWhatsapp = value
                    onSubmitted: kampus.forceActiveFocus()
                }
                Field {
                    id: kampus
                    objectName: "kampusField"
                    label: "Asal Kampus (tulis lengkap)"
                    text: page.controller.asalKampus
                    onChanged: value => page.controller.asalKampus = value
                    onSubmitted: prodi.forceActiveFocus()
                }
                Field {
                    id: prodi
                    objectName: "prodiField"
                    label: "Program Studi (opsional)"
                    text: page.controller.prodi
                    onChanged: value => page.controller.prodi = value
                }
                AppButton {
                    objectName: "kirim"
                    Layout.fillWidth: true
                    Layout.topMargin: Dimens.spacingS
                    text: "Kirim & Hubungi Kami"
                    buttonState: page.controller.kirimState
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: page.controller.kirimSekarang()
                }
                Text {
                    Layout.fillWidth: true
                    text: "Data ini hanya dipakai untuk menghubungi Anda dan mengukur permintaan dari kampus Anda."
                    font.pixelSize: Dimens.fontCaption
                    color: ThemeController.colors.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}

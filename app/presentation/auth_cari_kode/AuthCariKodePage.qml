import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// "/auth-cari-kode": the partner universities, filtered while the member types; a tapped row
// hands its code back to the library page.
Rectangle {
    id: page

    property string routeName
    property var routeArguments
    readonly property AuthCariKodeController controller: Registry.find("AuthCariKodeController")
    readonly property real inset: ResponsiveHelper.horizontalPadding

    color: ThemeController.colors.background

    // The app bar: back arrow (closes without a value) and the title.
    Rectangle {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 50
        color: ThemeController.colors.surface
        ToolButton {
            objectName: "back"
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            text: "\u2190"
            font.pixelSize: 20
            palette.buttonText: ThemeController.colors.textPrimary
            onClicked: Navigator.back()
        }
        Text {
            anchors { left: parent.left; leftMargin: 56; verticalCenter: parent.verticalCenter }
            text: "Cari Kode Perguruan Tinggi"
            font.pixelSize: 18
            font.bold: true
            color: ThemeController.colors.textPrimary
        }
    }

    ContentFrame {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        maxWidth: 640

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppTextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.leftMargin: page.inset
                Layout.rightMargin: page.inset
                label: "Cari nama atau kode"
                text: page.controller.query
                onChanged: value => page.controller.query = value
                onTapOutside: input.focus = false
                suffixIcon: Component {
                    Text {
                        text: "\u2315"
                        font.pixelSize: 20
                        color: ThemeController.colors.textMuted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 8

                BusyIndicator {
                    objectName: "loading"
                    anchors.centerIn: parent
                    visible: page.controller.isLoading
                    running: visible
                    Material.accent: ThemeController.colors.primary
                }

                CariKodePesan {
                    objectName: "pesanError"
                    visible: !page.controller.isLoading && page.controller.hasError
                    message: page.controller.errorText
                    buttonText: "Coba Lagi"
                    onButtonPressed: page.controller.muatUlang()
                }

                CariKodePesan {
                    objectName: "pesanKosong"
                    visible: !page.controller.isLoading && !page.controller.hasError
                             && page.controller.hasil.count === 0
                    message: page.controller.queryKosong
                             ? "Belum ada perguruan tinggi yang terdaftar."
                             : "Perguruan tinggi tidak ditemukan. Bila kampus Anda belum bekerja sama dengan Velmora, tekan \"Kampus Saya Belum Terdaftar\"."
                }

                ListView {
                    id: list
                    objectName: "daftarPerguruanTinggi"
                    anchors.fill: parent
                    anchors.leftMargin: page.inset
                    anchors.rightMargin: page.inset
                    visible: !page.controller.isLoading && !page.controller.hasError
                             && page.controller.hasil.count > 0
                    clip: true
                    model: page.controller.hasil
                    delegate: BarisPerguruanTinggi {
                        objectName: "baris-" + index
                        required property var model
                        required property int index
                        width: list.width
                        nama: model.nama
                        kode: model.kode
                        logoUrl: model.logoUrl
                        showDivider: index < list.count - 1
                        onTapped: page.controller.pilih(index)
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: page.inset
                Layout.rightMargin: page.inset
                Layout.topMargin: 8
                Layout.bottomMargin: 24
                spacing: 8
                AppButton {
                    objectName: "belumTerdaftar"
                    Layout.fillWidth: true
                    type: ButtonType.Outlined
                    text: "Kampus Saya Belum Terdaftar"
                    onPressed: Navigator.toNamed("/peminat")
                }
                AppButton {
                    objectName: "kembali"
                    Layout.fillWidth: true
                    type: ButtonType.Text
                    text: "Kembali"
                    onPressed: Navigator.back()
                }
            }
        }
    }
}

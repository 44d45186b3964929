import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmora

// "/auth-cari-kode": the partner universities, filtered while the member types; a tapped row
// hands its code back to the library page.
Page {
    id: page

    property string routeName
    property var routeArguments
    readonly property AuthCariKodeController controller: Registry.find("AuthCariKodeController")
    readonly property real inset: ResponsiveHelper.horizontalPadding

    background: Rectangle { color: ThemeController.colors.background }
    // Back closes the page without a value.
    title: "Cari Kode Perguruan Tinggi"
    Accessible.name: title
    header: AppBar { title: page.title }

    ContentFrame {
        anchors.fill: parent
        maxWidth: 640

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppTextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.topMargin: Dimens.spacingXl
                Layout.leftMargin: page.inset
                Layout.rightMargin: page.inset
                label: "Cari nama atau kode"
                autofocus: true
                text: page.controller.query
                onChanged: value => page.controller.query = value
                onTapOutside: input.focus = false
                suffixIcon: Component {
                    Item {
                        implicitWidth: 50
                        TintedIcon {
                            anchors.centerIn: parent
                            icon: "assets/icons/search.svg"
                            color: ThemeController.colors.textMuted
                            size: 20
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Dimens.spacingS

                BusyIndicator {
                    objectName: "loading"
                    Accessible.name: "Memuat"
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
                    onButtonClicked: page.controller.muatUlang()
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
                Layout.topMargin: Dimens.spacingS
                Layout.bottomMargin: Dimens.spacingXl
                spacing: Dimens.spacingS
                AppButton {
                    objectName: "belumTerdaftar"
                    Layout.fillWidth: true
                    type: ButtonType.Outlined
                    text: "Kampus Saya Belum Terdaftar"
                    onClicked: Navigator.toNamed("/peminat")
                }
                AppButton {
                    objectName: "kembali"
                    Layout.fillWidth: true
                    type: ButtonType.Text
                    text: "Kembali"
                    onClicked: Navigator.back()
                }
            }
        }
    }
}

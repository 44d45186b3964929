import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The optional birth date of the academic-profile form: a tappable field that opens a picker
// of day, month and year between 1 January 1940 and today.
Clickable {
    id: row

    required property ProfilAkademikInput input
    property bool formEnabled: true
    signal changed()

    readonly property var bulan: ["Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli",
        "Agustus", "September", "Oktober", "November", "Desember"]
    readonly property int tahunAwal: 1940

    implicitHeight: 56
    focusPolicy: formEnabled ? Qt.StrongFocus : Qt.NoFocus
    showsFocusRing: false
    Accessible.name: "Tanggal Lahir (opsional)"
    Accessible.description: tanggalLahirTeksItem.text
    onClicked: if (row.formEnabled) picker.bukaDi(row.input.tanggalLahir)

    background: Rectangle {
        radius: 8
        color: ThemeController.colors.surface
        border.color: row.activeFocus ? ThemeController.colors.primary : ThemeController.colors.border
        border.width: row.activeFocus ? 2 : 1
    }

    FieldLabel {
        objectName: "fieldLabel"
        text: "Tanggal Lahir (opsional)"
    }
    Text {
        id: tanggalLahirTeksItem
        objectName: "tanggalLahirTeks"
        x: 20; anchors.verticalCenter: parent.verticalCenter
        text: row.input.tanggalLahirTeks.length > 0 ? row.input.tanggalLahirTeks : "Pilih tanggal"
        font.pixelSize: Dimens.fontBody
        color: row.input.tanggalLahirTeks.length > 0 ? ThemeController.colors.textPrimary
                                                     : ThemeController.colors.textSecondary
    }
    TintedIcon {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        icon: "assets/icons/calendar.svg"
        color: ThemeController.colors.textSecondary
        size: 18
    }

    ModalPopup {
        id: picker
        title: "Pilih tanggal lahir"
        anchors.centerIn: parent
        padding: 16
        background: Rectangle { color: ThemeController.colors.surface; radius: 16 }

        readonly property date hariIni: new Date()

        function hariDalam(tahun, bulanKe) { return new Date(tahun, bulanKe + 1, 0).getDate() }

        // Starts at the stored date, or 1 January twenty years back.
        function bukaDi(tanggal) {
            const awal = (tanggal && !isNaN(tanggal.getTime())) ? tanggal
                         : new Date(hariIni.getFullYear() - 20, 0, 1)
            const tahun = Math.min(Math.max(awal.getFullYear(), row.tahunAwal), hariIni.getFullYear())
            tahunTumbler.currentIndex = tahun - row.tahunAwal
            bulanTumbler.currentIndex = awal.getMonth()
            hariTumbler.currentIndex = awal.getDate() - 1
            open()
        }

        contentItem: ColumnLayout {
            spacing: Dimens.spacingM
            RowLayout {
                PickerWheel {
                    id: hariTumbler
                    objectName: "wheelTanggal"
                    name: "Tanggal"
                    model: picker.hariDalam(row.tahunAwal + tahunTumbler.currentIndex,
                                            bulanTumbler.currentIndex)
                    delegate: Text {
                        required property int index
                        text: index + 1
                        color: ThemeController.colors.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                PickerWheel {
                    id: bulanTumbler
                    objectName: "wheelBulan"
                    Layout.preferredWidth: 120
                    name: "Bulan"
                    valueText: row.bulan[currentIndex] ?? ""
                    model: row.bulan
                    delegate: Text {
                        required property string modelData
                        text: modelData
                        color: ThemeController.colors.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                PickerWheel {
                    id: tahunTumbler
                    objectName: "wheelTahun"
                    name: "Tahun"
                    first: row.tahunAwal
                    model: picker.hariIni.getFullYear() - row.tahunAwal + 1
                    delegate: Text {
                        required property int index
                        text: row.tahunAwal + index
                        color: ThemeController.colors.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                AppButton {
                    Layout.fillWidth: true
                    type: ButtonType.Text
                    text: "Batal"
                    onClicked: picker.close()
                }
                AppButton {
                    objectName: "pilihTanggal"
                    Layout.fillWidth: true
                    type: ButtonType.Elevated
                    text: "Pilih"
                    onClicked: {
                        const tahun = row.tahunAwal + tahunTumbler.currentIndex
                        const bulanKe = bulanTumbler.currentIndex
                        let hari = Math.min(hariTumbler.currentIndex + 1, picker.hariDalam(tahun, bulanKe))
                        // Never later than today.
                        const dipilih = new Date(tahun, bulanKe, hari)
                        const akhir = picker.hariIni
                        if (dipilih > akhir)
                            row.input.pilihTanggalLahir(akhir.getFullYear(), akhir.getMonth() + 1, akhir.getDate())
                        else
                            row.input.pilihTanggalLahir(tahun, bulanKe + 1, hari)
                        picker.close()
                        row.changed()
                    }
                }
            }
        }
    }
}

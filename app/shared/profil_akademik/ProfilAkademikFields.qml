import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The academic-profile form shared by registration and profile editing. It edits the given
// ProfilAkademikInput and reports every change through `changed`; it never owns the input.
ColumnLayout {
    id: root

    required property ProfilAkademikInput input
    property bool formEnabled: true
    // The library whose faculties are listed; empty means the stored library.
    property string idPerpustakaan: ""
    property bool tampilkanTanggalLahir: false

    signal changed()

    readonly property string kind: input ? input.civitas : ""
    readonly property bool pakaiNim: kind === "Mahasiswa" || kind === "Alumni"

    spacing: Dimens.spacingL

    ProfilAkademikFormState {
        id: formState
        input: root.input
        idPerpustakaan: root.idPerpustakaan
        onChanged: root.changed()
    }
    Component.onCompleted: formState.muat()

    // A locked row: a disabled, filled field holding a placeholder text.
    component LockedRow: Rectangle {
        property string label
        property string placeholder
        Layout.fillWidth: true
        implicitHeight: 56
        radius: 8
        color: ThemeController.colors.surfaceAlt
        border.color: ThemeController.colors.border
        FieldLabel {
            objectName: "fieldLabel"
            text: parent.label
        }
        Text {
            x: 20; anchors.verticalCenter: parent.verticalCenter
            text: parent.placeholder
            font.pixelSize: Dimens.fontBody
            color: ThemeController.colors.textSecondary
        }
    }

    // A choice row over names; the bound text shows as the current choice.
    component ChoiceRow: ColumnLayout {
        id: choice
        property string label
        property var choices: []
        property string current: ""
        signal picked(string name)
        Layout.fillWidth: true
        AppComboBox {
            id: combo
            objectName: "choice-" + choice.label
            label: choice.label
            Layout.fillWidth: true
            enabled: root.formEnabled
            model: choice.choices
            currentIndex: choice.choices.indexOf(choice.current)
            displayText: currentIndex >= 0 ? currentText : ""
            onActivated: index => choice.picked(choice.choices[index])
        }
    }

    // A text row bound to one of the input's texts.
    component TextRow: AppTextField {
        property string field
        Layout.fillWidth: true
        enabled: root.formEnabled
        text: root.input ? root.input[field] : ""
        onChanged: value => { root.input[field] = value; root.changed() }
        onTapOutside: input.focus = false
    }

    ChoiceRow {
        objectName: "civitas"
        label: "Profil Akademik"
        choices: ["Mahasiswa", "Dosen", "Staf", "Alumni"]
        current: root.kind
        onPicked: name => { root.input.setCivitas(name); root.changed() }
    }

    TextRow {
        objectName: "nomor"
        visible: root.kind === "Mahasiswa" || root.kind === "Alumni" || root.kind === "Dosen"
                 || root.kind === "Staf"
        label: formState.labelNomor(root.kind)
        field: root.kind === "Dosen" ? "nidn" : (root.kind === "Staf" ? "nip" : "nim")
        keyboardType: root.kind === "Dosen" ? Qt.ImhDigitsOnly : undefined
    }

    // Faculty row (every kind but staff).
    Loader {
        Layout.fillWidth: true
        active: root.pakaiNim || root.kind === "Dosen"
        visible: active
        sourceComponent: formState.fakultasMode === ProfilAkademikFormState.Pilihan ? fakultasChoice
                                                                                : fakultasLocked
    }
    Component {
        id: fakultasLocked
        LockedRow {
            label: "Fakultas"
            placeholder: formState.memuat ? "Memuat pilihan…" : "Belum didaftarkan kampus Anda"
        }
    }
    Component {
        id: fakultasChoice
        ChoiceRow {
            label: "Fakultas"
            choices: formState.fakultasPilihan
            current: root.input.fakultas
            onPicked: name => formState.pilihFakultas(name)
        }
    }

    Loader {
        Layout.fillWidth: true
        active: root.pakaiNim || root.kind === "Dosen"
        visible: active
        sourceComponent: formState.prodiMode === ProfilAkademikFormState.Pilihan ? prodiChoice
                                                                             : prodiLocked
    }
    Component {
        id: prodiLocked
        LockedRow {
            label: root.kind === "Dosen" ? "Program Studi (opsional)" : "Program Studi"
            placeholder: formState.prodiTerkunciTeks
        }
    }
    Component {
        id: prodiChoice
        ChoiceRow {
            label: root.kind === "Dosen" ? "Program Studi (opsional)" : "Program Studi"
            choices: formState.prodiPilihan
            current: root.input.programStudi
            onPicked: name => formState.pilihProdi(name)
        }
    }

    TextRow {
        objectName: "tahunMasuk"
        visible: root.pakaiNim
        label: "Tahun Masuk"
        field: "tahunMasuk"
        keyboardType: Qt.ImhDigitsOnly
    }
    TextRow {
        objectName: "tahunLulus"
        visible: root.kind === "Alumni"
        label: "Tahun Lulus"
        field: "tahunLulus"
        keyboardType: Qt.ImhDigitsOnly
    }
    TextRow {
        objectName: "unitKerja"
        visible: root.kind === "Staf"
        label: "Unit Kerja"
        field: "unitKerja"
    }

    TanggalLahirRow {
        objectName: "tanggalLahir"
        Layout.fillWidth: true
        visible: root.tampilkanTanggalLahir
        input: root.input
        formEnabled: root.formEnabled
        onChanged: root.changed()
    }

    Text {
        objectName: "catatanFakultas"
        Layout.fillWidth: true
        visible: formState.tampilkanCatatan
        text: "Perguruan tinggi Anda belum mendaftarkan fakultas dan program studinya, sehingga "
              + "pendaftaran belum bisa dilanjutkan. Hubungi pengelola perpustakaan kampus Anda."
        wrapMode: Text.Wrap
        font.pixelSize: Dimens.fontCaption
        lineHeight: 1.4
        color: ThemeController.colors.danger
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmora

// The filter sheet of the catalogue filter bar. Edits go straight into the filter; "Terapkan"
// and "Reset" close the sheet and ask the owner to reload, a plain dismissal does not.
BottomSheet {
    id: sheet
    title: "Filter"
    property KatalogFilter filter
    signal applied

    fullHeight: true

    Item {
        width: sheet.bodyWidth
        height: resetButton.implicitHeight
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Filter"
            font.pixelSize: Dimens.fontSubtitle
            font.bold: true
            color: ThemeController.colors.textPrimary
        }
        AppButton {
            id: resetButton
            objectName: "reset"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            type: ButtonType.Text
            text: "Reset"
            foregroundColor: ThemeController.colors.danger
            onClicked: {
                sheet.filter.reset()
                sheet.close()
                sheet.applied()
            }
        }
    }

    Item { width: 1; height: 8 }
    Text {
        text: "Bahasa"
        font.pixelSize: Dimens.fontBodySmall
        color: ThemeController.colors.textSecondary
    }
    Item { width: 1; height: 4 }
    AppComboBox {
        id: bahasa
        objectName: "bahasaChoice"
        accessibleName: "Bahasa"
        width: sheet.bodyWidth
        textRole: "label"
        valueRole: "id"
        model: {
            const items = [{ id: null, label: "Semua bahasa" }]
            const list = sheet.filter ? sheet.filter.daftarBahasa : null
            if (list)
                for (let i = 0; i < list.length; ++i)
                    items.push({ id: list[i].id, label: list[i].label })
            return items
        }
        currentIndex: {
            const chosen = sheet.filter ? sheet.filter.bahasaId : null
            if (chosen === null || chosen === undefined)
                return 0
            for (let i = 1; i < model.length; ++i)
                if (model[i].id === chosen)
                    return i
            return 0
        }
        onActivated: function (index) { sheet.filter.bahasaId = model[index].id }
        leftPadding: 12
        topPadding: 8
        bottomPadding: 8
        Material.accent: ThemeController.colors.primary
        Material.foreground: ThemeController.colors.textPrimary
        background: Rectangle {
            implicitHeight: 40
            radius: 8
            color: ThemeController.colors.background
            // Marked while it has the focus, as every form's drop-down is.
            border.width: bahasa.activeFocus ? 2 : 1
            border.color: bahasa.activeFocus ? ThemeController.colors.primary : ThemeController.colors.border
        }
    }

    Item { width: 1; height: 16 }
    Text {
        text: "Tahun Terbit"
        font.pixelSize: Dimens.fontBodySmall
        color: ThemeController.colors.textSecondary
    }
    Item { width: 1; height: 4 }
    Row {
        spacing: Dimens.spacingS
        TahunField {
            objectName: "tahunDari"
            width: (sheet.bodyWidth - 8) / 2
            hint: "Dari"
            value: sheet.filter ? sheet.filter.tahunMin : ""
            onValueEdited: function (text) { sheet.filter.tahunMin = text }
        }
        TahunField {
            objectName: "tahunSampai"
            width: (sheet.bodyWidth - 8) / 2
            hint: "Sampai"
            value: sheet.filter ? sheet.filter.tahunMax : ""
            onValueEdited: function (text) { sheet.filter.tahunMax = text }
        }
    }

    Item { width: 1; height: 16 }
    Item {
        width: sheet.bodyWidth
        height: toggle.implicitHeight
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - toggle.width - 8
            text: "Hanya yang bisa dipinjam"
            font.pixelSize: Dimens.fontBody
            color: ThemeController.colors.textPrimary
            wrapMode: Text.Wrap
        }
        Switch {
            id: toggle
            objectName: "bisaDipinjam"
            ClickSupport { showsFocusRing: false }
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: sheet.filter ? sheet.filter.bisaDipinjam : false
            Material.accent: ThemeController.colors.primary
            onToggled: sheet.filter.bisaDipinjam = checked
        }
    }

    Item { width: 1; height: 8 }
    AppButton {
        objectName: "terapkan"
        width: sheet.bodyWidth
        text: "Terapkan"
        backgroundColor: ThemeController.colors.primary
        foregroundColor: ThemeController.colors.onPrimary
        onClicked: {
            sheet.close()
            sheet.applied()
        }
    }
}

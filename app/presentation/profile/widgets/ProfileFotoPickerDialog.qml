import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The photo sheet: choose a new photo, remove the current one, or cancel. It closes first and
// then reports the choice ("galeri" or "hapus"); cancelling or dragging it away reports nothing.
BottomSheet {
    id: sheet
    title: "Foto Profil"

    property bool hasPhoto: false
    signal chosen(string result)

    property string pending: ""
    onAboutToShow: pending = ""
    onClosed: if (pending.length > 0) { const r = pending; pending = ""; chosen(r) }

    function pilih(result) { pending = result; close() }

    component SheetRow: Clickable {
        id: row
        property string iconSource
        property color tint: ThemeController.colors.textPrimary
        property string label
        width: sheet.bodyWidth
        height: 52
        horizontalPadding: 16
        showsFocusRing: false
        Accessible.name: label
        background: Rectangle {
            radius: Dimens.radiusS
            color: row.down || row.activeFocus ? ThemeController.colors.surfaceAlt : "transparent"
        }
        contentItem: RowLayout {
            spacing: Dimens.spacingM
            TintedIcon { icon: row.iconSource; color: row.tint; size: 22 }
            Text {
                Layout.fillWidth: true
                text: row.label
                color: row.tint
                font.pixelSize: Dimens.fontBody
            }
        }
    }

    Text {
        width: sheet.bodyWidth
        text: "Foto Profil"
        font.pixelSize: Dimens.fontTitle
        font.bold: true
        color: ThemeController.colors.textPrimary
        bottomPadding: Dimens.spacingM
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    SheetRow {
        objectName: "pilihGaleri"
        iconSource: "assets/icons/photo.svg"
        label: "Pilih dari Galeri"
        onClicked: sheet.pilih("galeri")
    }
    SheetRow {
        objectName: "hapusFoto"
        visible: sheet.hasPhoto
        iconSource: "assets/icons/delete.svg"
        tint: ThemeController.colors.danger
        label: "Hapus Foto"
        onClicked: sheet.pilih("hapus")
    }
    Item { width: 1; height: Dimens.spacingM }
    AppButton {
        objectName: "batalFoto"
        width: sheet.bodyWidth
        type: ButtonType.Outlined
        text: "Batal"
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: sheet.close()
    }
}

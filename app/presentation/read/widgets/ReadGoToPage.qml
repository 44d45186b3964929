import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// "Masukkan halaman buku": jumps to a typed page. The field keeps its text between openings
// (the reader holds it) and never shows a page past the document, or past 10 in a sample.
ModalPopup {
    id: dialog

    required property var reader

    title: "Masukkan halaman buku"
    anchors.centerIn: Overlay.overlay
    width: Math.min(360, Overlay.overlay ? Overlay.overlay.width - 32 : 360)
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }
    padding: Dimens.spacingXl

    background: Rectangle {
        radius: Dimens.radiusM
        color: ThemeController.colors.surface
    }

    onOpened: {
        field.text = reader.pageInputText
        field.input.forceActiveFocus()
    }

    function cari() {
        if (!reader.searchTypedPage())
            return
        dialog.close()
    }
    function kirim() {
        if (!reader.submitTypedPage())
            return
        dialog.close()
    }

    SpokenNotice {
        id: corrected
        objectName: "pageCorrected"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Dimens.spacingL

        AppHeading {
            Layout.fillWidth: true
            text: dialog.title
            font.pixelSize: Dimens.fontTitle
            wrapMode: Text.Wrap
        }

        AppTextField {
            id: field
            objectName: "pageInput"
            Layout.fillWidth: true
            label: "Halaman"
            keyboardType: Qt.ImhDigitsOnly
            Accessible.role: Accessible.EditableText
            Accessible.name: "Halaman"
            onChanged: function (text) {
                const shown = dialog.reader.limitPageText(text)
                if (shown !== text) {
                    field.text = shown
                    // A page past the end became the last one: said, since the field's new
                    // text is not.
                    if (shown.length > 0)
                        corrected.say("Halaman terakhir " + shown)
                }
                dialog.reader.pageInputText = field.text
            }
            onSubmitted: dialog.kirim()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Dimens.spacingS
            AppButton {
                objectName: "pageCancel"
                Layout.fillWidth: true
                type: ButtonType.Outlined
                text: "Batal"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "pageGo"
                Layout.fillWidth: true
                text: "Cari"
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: dialog.cari()
            }
        }
    }
}

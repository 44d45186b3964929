import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The read dialog of a stored book, half the window high: the book as its card shows it, its
// type and pages, then "Baca" (the offline reader) and "Batal".
BottomSheet {
    id: sheet
    title: "Baca buku"
    objectName: "offlineReadDialog"

    property var record: ({})
    // The pages as they were when the card was tapped.
    property int lastPageSeen: 0
    property int totalPages: 0
    // The book's id travels, not the row: the list may change behind the open dialog.
    signal read(string idBuku)

    draggable: false
    height: parent ? parent.height / 2 : 400

    function show(record) {
        sheet.record = record
        sheet.lastPageSeen = record.lastPageSeen
        sheet.totalPages = record.totalPages
        sheet.open()
    }

    RowLayout {
        width: sheet.bodyWidth
        spacing: Dimens.spacingL

        OfflineCover {
            Layout.preferredWidth: 75
            Layout.preferredHeight: 100
            expiresToday: sheet.record.expiresToday === true
            timeLeft: sheet.record.timeLeft || ""
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Dimens.spacingXs
            // Not a Label: a Label makes itself static text once a screen reader is on.
            AppHeading {
                objectName: "offlineDialogTitle"
                Layout.fillWidth: true
                text: sheet.record.judul || ""
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.weight: Font.DemiBold
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: sheet.record.penulis || ""
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
            RowLayout {
                spacing: Dimens.spacingS
                OfflineStatusLabel {
                    visible: text.length > 0
                    text: sheet.record.tipe || ""
                    fill: ThemeController.colors.primary
                }
                Label {
                    text: "Hal - " + sheet.lastPageSeen + " / " + sheet.totalPages
                    font.pixelSize: Dimens.fontCaption
                    color: ThemeController.colors.textSecondary
                }
            }
        }
    }
    AppDivider {
        width: sheet.bodyWidth
        height: 48
    }
    AppButton {
        objectName: "offlineRead"
        width: sheet.bodyWidth
        text: "Baca"
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: {
            const idBuku = sheet.record.idBuku || ""
            sheet.close()
            sheet.read(idBuku)
        }
    }
    Item { width: 1; height: Dimens.spacingS }
    AppButton {
        objectName: "offlineCancel"
        width: sheet.bodyWidth
        type: ButtonType.Outlined
        text: "Batal"
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: sheet.close()
    }
}

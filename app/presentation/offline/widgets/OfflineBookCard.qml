import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// One stored book: the cover area, the title, the author, the status and the pages read. The
// whole card opens the read dialog.
Clickable {
    id: card

    required property int index
    required property var record
    signal activated(int index)

    implicitHeight: row.implicitHeight + 2 * Dimens.spacingS
    Accessible.name: (record.judul || "") + ", " + (record.status || "")
    onClicked: card.activated(card.index)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Dimens.spacingS
        spacing: Dimens.spacingL

        OfflineCover {
            Layout.preferredWidth: 75
            Layout.preferredHeight: 100
            expiresToday: card.record.expiresToday === true
            timeLeft: card.record.timeLeft || ""
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Dimens.spacingXs

            Label {
                objectName: "offlineBookTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.record.judul || ""
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.pixelSize: Dimens.fontBody
                font.weight: Font.DemiBold
                color: ThemeController.colors.textPrimary
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.record.penulis || ""
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
            RowLayout {
                spacing: Dimens.spacingS
                OfflineStatusLabel {
                    objectName: "offlineBookStatus"
                    text: card.record.status || ""
                }
                Label {
                    objectName: "offlineBookPages"
                    text: "Hal - " + card.record.lastPageSeen + " / " + card.record.totalPages
                    font.pixelSize: Dimens.fontCaption
                    color: ThemeController.colors.textSecondary
                }
            }
        }
    }
}

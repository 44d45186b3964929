import QtQuick
import QtQuick.Layouts
import Velmora

// One entry of a history list, 100 high: cover (or the book icon), title, author, and the badge
// row with the return day or the price. It does nothing when tapped.
Item {
    id: card
    required property var record

    implicitHeight: 100
    Accessible.role: Accessible.ListItem
    // Everything the card shows, the return day or price included.
    Accessible.name: [record.judul || "-", record.penulis, record.lencana,
                      record.kembali || record.harga].filter(part => !!part).join(", ")

    RowLayout {
        anchors.fill: parent
        spacing: Dimens.spacingM

        Rectangle {
            Layout.preferredWidth: 75
            Layout.fillHeight: true
            radius: 6
            color: ThemeController.colors.surfaceAlt
            clip: true
            Image {
                id: cover
                anchors.fill: parent
                visible: (card.record.sampulUrl || "").length > 0 && status !== Image.Error
                source: card.record.sampulUrl || ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            TintedIcon {
                anchors.centerIn: parent
                visible: !cover.visible
                icon: "assets/icons/book.svg"
                color: ThemeController.colors.textMuted
                size: 32
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Dimens.spacingXs
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.record.judul || "-"
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.pixelSize: Dimens.fontBody
                font.weight: Font.DemiBold
                color: ThemeController.colors.textPrimary
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.record.penulis || "-"
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: Dimens.fontCaption
                color: ThemeController.colors.textSecondary
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                spacing: Dimens.spacingS
                StatusBadge {
                    text: card.record.lencana || ""
                    role: card.record.warnaLencana || "primary"
                }
                Text {
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    text: card.record.kembali || card.record.harga || ""
                    font.pixelSize: Dimens.fontCaption
                    color: card.record.kembaliTerlambat ? ThemeController.colors.danger
                                                        : ThemeController.colors.textSecondary
                }
            }
        }
    }
}

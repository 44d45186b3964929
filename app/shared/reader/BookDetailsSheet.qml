import QtQuick
import QtQuick.Controls
import Velmora

// "Info Buku": the open book's details, one row per known value.
BottomSheet {
    id: sheet
    title: "Info Buku"

    required property var reader

    // Not a Label: a Label makes itself static text once a screen reader is on.
    AppHeading {
        width: sheet.bodyWidth
        text: "Info Buku"
        font.pixelSize: Dimens.fontTitle
        font.weight: Font.DemiBold
        bottomPadding: Dimens.spacingM
    }
    Repeater {
        model: sheet.opened || sheet.visible ? sheet.reader.bookDetails : []
        Row {
            id: detail
            required property bookDetail modelData
            width: sheet.bodyWidth
            spacing: Dimens.spacingS
            bottomPadding: Dimens.spacingS
            // Read with its value, as one node.
            Label {
                Accessible.ignored: true
                width: 110
                text: detail.modelData.label
                color: ThemeController.colors.textSecondary
                font.pixelSize: Dimens.fontBody
            }
            Label {
                width: parent.width - 110 - Dimens.spacingS
                textFormat: Text.PlainText
                text: detail.modelData.value
                wrapMode: Text.Wrap
                color: ThemeController.colors.textPrimary
                font.pixelSize: Dimens.fontBody
                Accessible.role: Accessible.StaticText
                Accessible.name: detail.modelData.label + ": " + detail.modelData.value
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Velmora

// "Info Buku": the open book's details, one row per known value.
BottomSheet {
    id: sheet
    title: "Info Buku"
    closeButton: true

    required property var reader
    readonly property var details: opened || visible ? reader.bookDetails : []
    // The widest label sets the labels' column ("Jumlah Halaman" is wider than a fixed one),
    // up to 45 % of the sheet; a longer one wraps.
    readonly property real labelWidth: {
        let widest = 0
        for (let i = 0; i < details.length; ++i)
            widest = Math.max(widest, labelMetrics.advanceWidth(details[i].label))
        return Math.min(Math.ceil(widest) + 1, bodyWidth * 0.45)
    }
    FontMetrics {
        id: labelMetrics
        font.pixelSize: Dimens.fontBody
    }

    // Not a Label: a Label makes itself static text once a screen reader is on.
    AppHeading {
        width: sheet.bodyWidth
        text: "Info Buku"
        font.pixelSize: Dimens.fontTitle
        font.weight: Font.DemiBold
        bottomPadding: Dimens.spacingM
    }
    Repeater {
        model: sheet.details
        Row {
            id: detail
            required property bookDetail modelData
            width: sheet.bodyWidth
            spacing: Dimens.spacingS
            bottomPadding: Dimens.spacingS
            // Read with its value, as one node.
            Label {
                Accessible.ignored: true
                objectName: "detailLabel"
                width: sheet.labelWidth
                text: detail.modelData.label
                wrapMode: Text.Wrap
                color: ThemeController.colors.textSecondary
                font.pixelSize: Dimens.fontBody
            }
            Label {
                width: parent.width - sheet.labelWidth - Dimens.spacingS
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

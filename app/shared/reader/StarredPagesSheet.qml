import QtQuick
import QtQuick.Controls
import Velmora

// The member's starred pages of the open book, as they were when the sheet opened.
BottomSheet {
    id: sheet
    title: "Halaman Bertanda"
    closeButton: true

    required property var reader
    property var pages: []

    onAboutToShow: sheet.pages = reader.starredPages.slice().sort(function (a, b) { return a - b })

    // Not a Label: a Label makes itself static text once a screen reader is on.
    AppHeading {
        width: sheet.bodyWidth
        text: "Halaman Bertanda"
        font.pixelSize: Dimens.fontTitle
        font.weight: Font.DemiBold
        bottomPadding: Dimens.spacingS
    }
    ItemDelegate {
        objectName: "resumeLastPage"
        width: sheet.bodyWidth
        text: "Lanjutkan dari halaman terakhir dibaca"
        ClickSupport { showsFocusRing: false }
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: {
            sheet.close()
            sheet.reader.goToLastPageSeen()
        }
    }
    AppDivider { visible: sheet.pages.length > 0; width: sheet.bodyWidth }
    Repeater {
        model: sheet.pages
        ItemDelegate {
            required property var modelData
            objectName: "starredPage" + modelData
            width: sheet.bodyWidth
            text: "Halaman " + modelData
            ClickSupport { showsFocusRing: false }
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: {
                sheet.close()
                sheet.reader.pdfViewerController.jumpToPage(modelData)
            }
        }
    }
    Label {
        visible: sheet.pages.length === 0
        width: sheet.bodyWidth
        topPadding: Dimens.spacingS
        text: "Belum ada halaman yang ditandai. Ketuk ikon penanda di atas."
        wrapMode: Text.Wrap
        color: ThemeController.colors.textMuted
        font.pixelSize: Dimens.fontBody
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

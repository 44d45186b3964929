import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// Title with the year beside it, the author and the synopsis as a read-more text.
ColumnLayout {
    id: detail

    property BookController controller
    // Only the copy that is on screen carries the object names the tests look for.
    property bool active: true

    spacing: Dimens.spacingS

    RowLayout {
        Layout.fillWidth: true
        spacing: Dimens.spacingM
        // Not a Label: a Label makes itself static text once a screen reader is on.
        AppHeading {
            objectName: detail.active ? "bookTitle" : ""
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
            text: detail.controller.judul
            wrapMode: Text.Wrap
            font.pixelSize: Dimens.fontHeadline
        }
        Label {
            objectName: detail.active ? "bookYear" : ""
            Layout.alignment: Qt.AlignBottom
            textFormat: Text.PlainText
            text: detail.controller.tahunTerbit
            color: ThemeController.colors.textSecondary
            font.pixelSize: Dimens.fontBody
            Accessible.role: Accessible.StaticText
            Accessible.name: "Tahun terbit " + text
        }
    }
    Label {
        objectName: detail.active ? "bookAuthor" : ""
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: detail.controller.penulis
        maximumLineCount: 3
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        color: ThemeController.colors.textSecondary
        font.pixelSize: Dimens.fontBody
        Accessible.role: Accessible.StaticText
        Accessible.name: "Penulis " + text
    }
    ReadMoreText {
        objectName: detail.active ? "bookSynopsis" : ""
        Layout.fillWidth: true
        Layout.topMargin: Dimens.spacingS
        fullText: detail.controller.sinopsis
    }
}

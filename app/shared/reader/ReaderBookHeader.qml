import QtQuick
import QtQuick.Controls
import Velmora

// Three centred lines over the page: the book's title, its author and its page count.
Column {
    id: header

    required property var reader

    topPadding: Dimens.spacingS
    bottomPadding: Dimens.spacingS
    spacing: 2

    // Not a Label: a Label makes itself static text once a screen reader is on.
    AppHeading {
        objectName: "headerTitle"
        width: header.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: header.reader.headerTitle
        font.pixelSize: Dimens.fontSubtitle
    }
    Label {
        objectName: "headerAuthor"
        width: header.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: header.reader.headerAuthor
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Label {
        objectName: "headerPages"
        width: header.width
        horizontalAlignment: Text.AlignHCenter
        text: header.reader.headerPages
        font.pixelSize: Dimens.fontBody
        color: ThemeController.colors.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

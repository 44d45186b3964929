import QtQuick
import QtQuick.Controls
import Velmora

// The middle of a reader's bottom bar: the previous page, the page number and the next page.
Row {
    id: nav

    required property ReaderActions commands
    property string text

    spacing: Dimens.spacingXs

    ReaderBarAction {
        objectName: "previousPageButton"
        anchors.verticalCenter: parent.verticalCenter
        command: nav.commands.previousPage
        iconPath: "assets/icons/chevron-left.svg"
    }
    Label {
        objectName: "pageIndicator"
        anchors.verticalCenter: parent.verticalCenter
        text: nav.text
        color: ThemeController.colors.textPrimary
        font.pixelSize: Dimens.fontBody
        Accessible.role: Accessible.StaticText
        Accessible.name: "Halaman " + text
    }
    ReaderBarAction {
        objectName: "nextPageButton"
        anchors.verticalCenter: parent.verticalCenter
        command: nav.commands.nextPage
        iconPath: "assets/icons/chevron-right.svg"
    }
}

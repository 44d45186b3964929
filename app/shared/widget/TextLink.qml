import QtQuick
import Velmora

// A link in running text ("Lupa Password/Username"): a button drawn as coloured text, reachable
// by Tab and activated by a click, Space or Enter.
Clickable {
    id: link

    property color color: ThemeController.colors.primary
    property int pixelSize: Dimens.fontCaption
    property bool bold: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    focusRadius: 0

    contentItem: Text {
        text: link.text
        font.pixelSize: link.pixelSize
        font.bold: link.bold
        font.underline: link.hovered || link.visualFocus
        color: link.enabled ? link.color : ThemeController.colors.textMuted
        opacity: link.down ? 0.7 : 1
    }
}

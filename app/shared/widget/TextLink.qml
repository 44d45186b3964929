import QtQuick
import QtQuick.Templates as T
import Velmora

// A link in running text ("Lupa Password/Username"): a button drawn as coloured text, reachable
// by Tab and activated by a click, Space or Enter.
T.AbstractButton {
    id: link

    property color color: ThemeController.colors.primary
    property int pixelSize: Dimens.fontCaption

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    Accessible.role: Accessible.Link
    Accessible.name: text

    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Text {
        text: link.text
        font.pixelSize: link.pixelSize
        font.underline: link.hovered || link.visualFocus
        color: link.enabled ? link.color : ThemeController.colors.textMuted
        opacity: link.down ? 0.7 : 1
    }

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: Dimens.radiusS / 2
        color: "transparent"
        border.width: 2
        border.color: ThemeController.colors.primary
        visible: link.visualFocus
    }
}

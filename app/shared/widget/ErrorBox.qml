import QtQuick
import Velmora

// A boxed failure message above a form. It scrolls itself into view when it appears, so an
// answer that arrives while the member looks at the bottom of the form is not missed, and a
// screen reader speaks it then.
Rectangle {
    id: box

    property string text

    implicitHeight: message.implicitHeight + 2 * Dimens.spacingXl
    radius: Dimens.radiusS
    // A light wash of the danger colour over the surface, readable in both themes.
    color: Qt.tint(ThemeController.colors.surface, ThemeController.translucent(ThemeController.colors.danger, 0.1))
    border.color: ThemeController.translucent(ThemeController.colors.danger, 0.6)
    border.width: 1

    onVisibleChanged: if (visible) Qt.callLater(() => WidgetHelpers.ensureVisible(box))
    onTextChanged: if (visible) Qt.callLater(() => WidgetHelpers.ensureVisible(box))

    SpokenNotice {
        objectName: "errorBoxNotice"
        text: box.text
    }

    Text {
        id: message
        objectName: "errorBoxText"
        anchors { fill: parent; margins: Dimens.spacingXl }
        textFormat: Text.PlainText
        text: box.text
        font.pixelSize: Dimens.fontCaption
        color: ThemeController.colors.danger
        wrapMode: Text.Wrap
    }
}

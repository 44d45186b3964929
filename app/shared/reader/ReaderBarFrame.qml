import QtQuick
import Velmora

// The frame every reader's bottom bar stands in: the surface with its top border, height 0 in
// immersive mode (animated).
Rectangle {
    required property var reader

    // Animated through a plain property: a Behavior cannot sit on an attached one.
    property real barHeight: reader.mode !== ReaderMode.Paging ? 0 : Dimens.appBarHeight
    Behavior on barHeight { NumberAnimation { duration: 150 } }
    implicitHeight: barHeight
    visible: barHeight > 0
    clip: true
    color: ThemeController.colors.surface

    Rectangle {
        width: parent.width
        height: 1
        color: ThemeController.colors.border
    }
}
